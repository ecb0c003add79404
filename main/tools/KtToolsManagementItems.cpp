// The tool manager's board items on the page: placing the ruler, set square, protractor and compasses in board mode, and
// finding, hiding, restoring, deleting and re-penning the geometry items of the current page.
#include "tools/KtToolsManagement.h"

#include "tools/ItemTools/VrAbstractDrawRuler.h"
#include "tools/ItemTools/VrCompasses.h"
#include "tools/ItemTools/VrProtractor.h"
#include "tools/ItemTools/VrRuler.h"
#include "tools/ItemTools/VrTriangle.h"
#include "tools/KtToolResults.h"
#include "tools/KtToolsLog.h"

#include "pen/DrawingStateMgr.h"
#include "utils/ScreenScale.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include <QGraphicsItem>

namespace {

// The topmost geometry item of that name on the page, or null.
QGraphicsItem* findGeometryItem(Slide* page, const char* name)
{
    if (!page)
        return nullptr;
    const QString wanted = QString::fromLatin1(name);
    // The topmost item comes first in this order, so the first match is the answer. The type is
    // compared before the name because other items may hold something else under the same data
    // key.
    for (QGraphicsItem* item : page->items(Qt::DescendingOrder)) {
        if (item->type() == VrAbstractDrawRuler::kItemType
            && item->data(VrAbstractDrawRuler::kNameKey).toString() == wanted)
            return item;
    }
    return nullptr;
}

// Finds the item by name, then checks its class: one that has the name but is not an Item gives
// null, as does a missing board or page. Each call searches anew, so no pointer is kept that could
// outlive its item.
template <typename Item>
Item* findItem(IApplication* app, const char* name)
{
    Board* board = currentModeBoard(app);
    return dynamic_cast<Item*>(findGeometryItem(board ? board->currentSlide() : nullptr, name));
}

} // namespace

// Sees only the page now shown: a ruler lying on another page is not found. The same holds for the
// three finders below and what is built on them.
VrRuler* KtToolsManagement::findRuler() const
{
    return findItem<VrRuler>(m_pApp, "Ruler");
}

VrTriangle* KtToolsManagement::findTriangle() const
{
    return findItem<VrTriangle>(m_pApp, "Triangle");
}

VrCompasses* KtToolsManagement::findCompasses() const
{
    return findItem<VrCompasses>(m_pApp, "Compasses");
}

VrProtractor* KtToolsManagement::findProtractor() const
{
    return findItem<VrProtractor>(m_pApp, "Protractor");
}

bool KtToolsManagement::hasRulerItems() const
{
    return findRuler() || findTriangle() || findCompasses() || findProtractor();
}

// Passes each instrument found in its own class, not as a common base, so the action has to
// compile for all four classes. The generic lambdas below do.
template <typename Action>
void KtToolsManagement::forEachRulerItem(Action action) const
{
    if (VrRuler* ruler = findRuler())
        action(ruler);
    if (VrTriangle* triangle = findTriangle())
        action(triangle);
    if (VrProtractor* protractor = findProtractor())
        action(protractor);
    if (VrCompasses* compasses = findCompasses())
        action(compasses);
}

void KtToolsManagement::deleteRulerItems()
{
    // Until the event loop carries out the deletion the item is still on the page, so
    // hasRulerItems stays true and placeBoardItem adds no new one of that kind.
    forEachRulerItem([](auto* item) { item->deleteLater(); });
}

// Has to run before setRulerItemsVisible(false), or the flags would record that hiding. The flag
// of an instrument that is not on the page keeps its earlier value.
void KtToolsManagement::saveRulerItemsVisibility()
{
    if (VrRuler* ruler = findRuler())
        savedRulerVisible = ruler->isVisible();
    if (VrTriangle* triangle = findTriangle())
        savedTriangleVisible = triangle->isVisible();
    if (VrProtractor* protractor = findProtractor())
        savedProtractorVisible = protractor->isVisible();
    if (VrCompasses* compasses = findCompasses())
        savedCompassesVisible = compasses->isVisible();
}

void KtToolsManagement::setRulerItemsVisible(bool visible)
{
    forEachRulerItem([visible](auto* item) { item->setVisible(visible); });
}

// Each instrument gets its own flag back, so one that was already hidden at the time of saving
// stays hidden.
void KtToolsManagement::restoreRulerItemsVisibility()
{
    if (VrRuler* ruler = findRuler())
        ruler->setVisible(savedRulerVisible);
    if (VrTriangle* triangle = findTriangle())
        triangle->setVisible(savedTriangleVisible);
    if (VrProtractor* protractor = findProtractor())
        protractor->setVisible(savedProtractorVisible);
    if (VrCompasses* compasses = findCompasses())
        compasses->setVisible(savedCompassesVisible);
}

void KtToolsManagement::setRulerItemsPen(int width, const QColor& colour)
{
    forEachRulerItem([width, &colour](auto* item) {
        item->setPenWidth(width);
        item->setPenColor(colour);
    });
}

void KtToolsManagement::placeBoardItem(Platform::ToolsType type, int screenWidth, int screenHeight)
{
    using Platform::ToolsType;
    Board* board = currentModeBoard(m_pApp);
    Slide* page = board ? board->currentSlide() : nullptr;
    // Without a current page there is nowhere to put it, and nothing would find it.
    if (!page) {
        qCWarning(lcTools) << "Board item of tool type" << int(type) << "not placed: the board shows no page";
        return;
    }
    const QPen& pen = DrawingStateMgr::instance()->normal().pen;
    QGraphicsItem* item = nullptr;
    // A page gets at most one instrument of a kind here. If it is there already, or the type is
    // none of these four, item stays null and nothing is placed.
    if (type == ToolsType::Ruler && !findRuler()) {
        auto* ruler = new VrRuler;
        ruler->setPen(pen.color(), pen.width());
        item = ruler;
    } else if (type == ToolsType::Triangle && !findTriangle()) {
        auto* triangle = new VrTriangle;
        triangle->setPen(pen.color(), pen.width());
        item = triangle;
    } else if (type == ToolsType::Protractor && !findProtractor()) {
        auto* protractor = new VrProtractor;
        protractor->setPen(pen.color(), pen.width());
        item = protractor;
    } else if (type == ToolsType::Compass && !findCompasses()) {
        auto* compasses = new VrCompasses;
        compasses->setPen(pen.color(), pen.width());
        item = compasses;
    }
    if (!item)
        return;
    const QRectF bounds = item->boundingRect();
    if (type == ToolsType::Ruler)
        qCDebug(lcTools) << "Ruler placed for the screen" << screenWidth << "x" << screenHeight << "ruler"
                         << bounds.width() << "x" << bounds.height();
    // The protractor's origin is its centre.
    if (type == ToolsType::Protractor) {
        item->setPos(screenWidth / 2, screenHeight / 2);
    } else if (type == ToolsType::Compass) {
        // Beside the middle, so that the opened legs stay on the screen.
        const qreal fw = qMax<qreal>(1, getScreenWidthFactor());
        const qreal fh = qMax<qreal>(1, getScreenHeightFactor());
        // On a 1920 x 1080 screen with factors of 1 and bounds of 400 x 300, x is 760 + 365 = 1125
        // and y is 390 - 50 = 340. Factors below 1 count as 1, so the offset never shrinks.
        item->setPos((screenWidth - bounds.width()) / 2 + 365 * fw, (screenHeight - bounds.height()) / 2 - 50 * fh);
    } else {
        // setPos places the item's origin, so half the free room goes before it: 1920 wide with a
        // ruler of 1000 gives x = 460.
        item->setPos((screenWidth - bounds.width()) / 2, (screenHeight - bounds.height()) / 2);
    }
    // The page's scene owns the item from here on.
    page->addItem(item);
}
