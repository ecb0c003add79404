// The tool manager's board items on the page: placing the ruler and set square in board mode, and
// finding, hiding, restoring, deleting and re-penning the geometry items of the current page.
#include "tools/KtToolsManagement.h"

#include "tools/ItemTools/VrAbstractDrawRuler.h"
#include "tools/ItemTools/VrRuler.h"
#include "tools/ItemTools/VrTriangle.h"
#include "tools/KtToolResults.h"
#include "tools/KtToolsLog.h"

#include "core/SprelProNotBuiltYet.h"
#include "pen/DrawingStateMgr.h"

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
    for (QGraphicsItem* item : page->items(Qt::DescendingOrder)) {
        if (item->type() == VrAbstractDrawRuler::kItemType
            && item->data(VrAbstractDrawRuler::kNameKey).toString() == wanted)
            return item;
    }
    return nullptr;
}

template <typename Item>
Item* findItem(IApplication* app, const char* name)
{
    Board* board = currentModeBoard(app);
    return dynamic_cast<Item*>(findGeometryItem(board ? board->currentSlide() : nullptr, name));
}

} // namespace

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
    // The compasses are not on the board yet, so none lies on a page.
    return nullptr;
}

VrProtractor* KtToolsManagement::findProtractor() const
{
    // The protractor is not on the board yet, so none lies on a page.
    return nullptr;
}

bool KtToolsManagement::hasRulerItems() const
{
    return findRuler() || findTriangle() || findCompasses() || findProtractor();
}

void KtToolsManagement::deleteRulerItems()
{
    if (VrRuler* ruler = findRuler())
        ruler->deleteLater();
    if (VrTriangle* triangle = findTriangle())
        triangle->deleteLater();
}

void KtToolsManagement::saveRulerItemsVisibility()
{
    if (VrRuler* ruler = findRuler())
        savedRulerVisible = ruler->isVisible();
    if (VrTriangle* triangle = findTriangle())
        savedTriangleVisible = triangle->isVisible();
}

void KtToolsManagement::setRulerItemsVisible(bool visible)
{
    if (VrRuler* ruler = findRuler())
        ruler->setVisible(visible);
    if (VrTriangle* triangle = findTriangle())
        triangle->setVisible(visible);
}

void KtToolsManagement::restoreRulerItemsVisibility()
{
    if (VrRuler* ruler = findRuler())
        ruler->setVisible(savedRulerVisible);
    if (VrTriangle* triangle = findTriangle())
        triangle->setVisible(savedTriangleVisible);
}

void KtToolsManagement::setRulerItemsPen(int width, const QColor& colour)
{
    if (VrRuler* ruler = findRuler()) {
        ruler->setPenWidth(width);
        ruler->setPenColor(colour);
    }
    if (VrTriangle* triangle = findTriangle()) {
        triangle->setPenWidth(width);
        triangle->setPenColor(colour);
    }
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
    const QPen& pen = normalState.pen;
    QGraphicsItem* item = nullptr;
    if (type == ToolsType::Ruler && !findRuler()) {
        auto* ruler = new VrRuler;
        ruler->setPen(pen.color(), pen.width());
        item = ruler;
    } else if (type == ToolsType::Triangle && !findTriangle()) {
        auto* triangle = new VrTriangle;
        triangle->setPen(pen.color(), pen.width());
        item = triangle;
    } else if (type == ToolsType::Protractor || type == ToolsType::Compass) {
        logNotBuiltYet("KtToolsManagement::placeBoardItem (the protractor and the compasses)");
    }
    if (!item)
        return;
    const QRectF bounds = item->boundingRect();
    if (type == ToolsType::Ruler)
        qCDebug(lcTools) << "Ruler placed for the screen" << screenWidth << "x" << screenHeight << "ruler"
                         << bounds.width() << "x" << bounds.height();
    item->setPos((screenWidth - bounds.width()) / 2, (screenHeight - bounds.height()) / 2);
    page->addItem(item);
}
