/*
 * Holds the state and steps that geometry items on a page share: sizes scaled once for the screen,
 * pen values, cursors, two handle pictures and one pending line. A derived item calls initItem
 * before layoutHandles, which places the pictures made there. A drawn line passes through
 * openLine, moveLine and closeLine, which share m_line and m_lineMoved; the page holds the line
 * from the start, and closeLine hands it to PageResults to be finished. The page is looked up
 * through itemScene at each opening and closing, so an item on no Slide can neither start nor
 * commit a line.
 */
#include "tools/ItemTools/VrAbstractDrawRuler.h"

#include "tools/KtToolsLog.h"
#include "tools/PageResults.h"

#include "pen/DrawingStateMgr.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include "canvas/AddAction.h"
#include "canvas/Board.h"
#include "canvas/LineFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include <QGraphicsItem>
#include <QGraphicsSvgItem>
#include <QPixmap>
#include <QTransform>

#include <utility>

namespace {

const char kCloseTool[] = ":/svg/images/svg/toolpalette/image/closeTool.svg";
const char kMoveTool[] = ":/svg/images/svg/toolpalette/image/moveTool.svg";
const char kRotateCursor[] = ":/svg/images/svg/toolpalette/image/rotateCursor.png";

} // namespace

// The order matters: scaled reads m_factor, and m_halfMargin reads m_margin, so both must be set
// first, as the header declares them. A factor of 1.5 gives a margin of 15, a mark radius of 22
// and a half margin of 7.
VrAbstractDrawRuler::VrAbstractDrawRuler()
    : m_factor(qMax<qreal>(1.0, getScreenScaleFactor()))
    , m_margin(scaled(10))
    , m_rotateMarkRadius(scaled(15))
    , m_halfMargin(m_margin / 2)
{
}

VrAbstractDrawRuler::~VrAbstractDrawRuler() = default;

int VrAbstractDrawRuler::scaled(int designPixels) const
{
    // The factor keeps the screen rule's single precision: 10 at 2560 x 1440 is 13.
    return m_factor > 1.0 ? int(designPixels * m_factor) : designPixels;
}

void VrAbstractDrawRuler::beginDraw(const QPointF&, qreal) {}
void VrAbstractDrawRuler::continueDraw(const QPointF&, qreal) {}
void VrAbstractDrawRuler::endDraw() {}

void VrAbstractDrawRuler::setPen(const QColor& colour, const int& width)
{
    // The width setter is virtual, so an item that overrides it also hears of changes made through
    // setPen.
    setPenWidth(width);
    setPenColor(colour);
}

void VrAbstractDrawRuler::setPenWidth(const int& width)
{
    m_penWidth = width;
}

void VrAbstractDrawRuler::setPenColor(const QColor& colour)
{
    m_penColor = colour;
}

int VrAbstractDrawRuler::penWidth() const
{
    return m_penWidth;
}

QColor VrAbstractDrawRuler::penColor() const
{
    return m_penColor;
}

// The alpha of 192 here, and of 127 in the next two colours, lets the page show through the item.
QColor VrAbstractDrawRuler::outlineColor() const { return QColor(51, 51, 51, 192); }
QColor VrAbstractDrawRuler::shadeColor() const { return QColor(180, 180, 180, 127); }
QColor VrAbstractDrawRuler::lightColor() const { return QColor(240, 240, 240, 127); }
QFont VrAbstractDrawRuler::scaleFont() const { return KtFont(QStringLiteral("Arial"), 12, 50, false); }
QCursor VrAbstractDrawRuler::moveCursor() const { return QCursor(Qt::SizeAllCursor); }
QCursor VrAbstractDrawRuler::arrowCursor() const { return QCursor(Qt::ArrowCursor); }
QCursor VrAbstractDrawRuler::rotateCursor() const { return QCursor(QPixmap(kRotateCursor), 16, 16); }

// Called by the derived item with its own graphics part, since this base is only a QObject. Both
// handle pointers stay null until then.
void VrAbstractDrawRuler::initItem(QGraphicsItem* item)
{
    item->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable
                   | QGraphicsItem::ItemSendsGeometryChanges);
    item->setAcceptHoverEvents(true);
    m_closeItem = addHandlePicture(kCloseTool, item);
    m_moveItem = addHandlePicture(kMoveTool, item);
}

QGraphicsSvgItem* VrAbstractDrawRuler::addHandlePicture(const QString& resource, QGraphicsItem* item) const
{
    // The picture is a child of the item, which therefore moves it along and deletes it.
    auto* picture = new QGraphicsSvgItem(resource, item);
    picture->setVisible(true);
    picture->setData(kHandleKey, kHandleValue);
    picture->setScale(m_factor);
    // The item under it tests the handle rectangles itself; the picture only shows them.
    picture->setAcceptedMouseButtons(Qt::NoButton);
    picture->setAcceptHoverEvents(false);
    return picture;
}

void VrAbstractDrawRuler::layoutHandles()
{
    // The scale is 1, so the transform changes nothing; the pictures get their screen size from
    // setScale in addHandlePicture.
    m_handleScale = 1.0;
    const QTransform scale = QTransform::fromScale(m_handleScale, m_handleScale);
    m_closeItem->setTransform(scale);
    m_moveItem->setTransform(scale);
    // A child's position is in its parent's coordinates, so the item's own rectangles can be used
    // directly. The layout has to run again whenever they change.
    m_closeItem->setPos(closeRect().topLeft());
    m_moveItem->setPos(moveRect().topLeft());
}

bool VrAbstractDrawRuler::openLine()
{
    // A second call while a line is pending keeps that line and adds no other.
    if (m_line)
        return true;
    auto* slide = qobject_cast<Slide*>(itemScene());
    if (!slide)
        return false;
    // The board pen as it is when the line starts.
    const QPen& pen = DrawingStateMgr::instance()->normal().pen;
    m_line = new LineFigureElement;
    m_line->setForeground(pen.color());
    m_line->setStrokeWidth(double(pen.width()));
    // Only moveLine sets this again, which lets closeLine tell a drag from a mere press.
    m_lineMoved = false;
    slide->add(m_line, true);
    m_line->setVisible(true);
    return true;
}

void VrAbstractDrawRuler::moveLine(const QPointF& from, const QPointF& to)
{
    if (!m_line)
        return;
    m_line->setLine(from, to);
    m_lineMoved = true;
}

void VrAbstractDrawRuler::closeLine(bool keepWithoutBoard)
{
    // The member is cleared before anything else, so a repeated call does nothing and the next
    // openLine starts afresh, whichever way this one ends.
    LineFigureElement* line = std::exchange(m_line, nullptr);
    if (!line)
        return;
    auto* slide = qobject_cast<Slide*>(itemScene());
    if (!slide) {
        qCWarning(lcTools) << "line dropped: the geometry item lies on no page";
        return;
    }
    PageResults::finishDrawn(nullptr, slide, line, m_lineMoved, keepWithoutBoard);
}

void VrAbstractDrawRuler::takeOffPage(QGraphicsItem* item)
{
    // A scene gives up ownership of an item it removes, so the deletion below falls to this
    // object. The item passed in must be this object's own graphics part, because it is this
    // object that gets deleted.
    if (QGraphicsScene* page = item->scene())
        page->removeItem(item);
    deleteLater();
}

QCursor VrAbstractDrawRuler::turnedCursor(const QString& resource, qreal angle)
{
    const QPixmap picture(resource);
    // The turned pixmap grows to hold the rotated corners, while the hot spot is reckoned from the
    // unturned one: a picture of 32 x 32 gives (16, 16) at every angle.
    const QPixmap turned = picture.transformed(QTransform().rotate(angle), Qt::SmoothTransformation);
    return QCursor(turned, picture.width() / 2, picture.height() / 2);
}
