#include "modes/SelectMode.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"
#include "common/ItemPlacement.h"
#include "common/Rendering.h"
#include "modes/ContactInput.h"

#include <QGraphicsRectItem>
#include <QSet>
#include <QPainter>

namespace {

// Above every element of the page.
constexpr double kOnTop = 1e12;

// The rubber band: a dashed outline over a light tint, on the board's viewport only.
class RubberBandItem : public QGraphicsRectItem
{
public:
    RubberBandItem()
    {
        setZValue(kOnTop);
        setAcceptedMouseButtons(Qt::NoButton);
        QPen pen(QColor(25, 25, 255), 0, Qt::DashLine);
        pen.setCosmetic(true);
        setPen(pen);
        setBrush(QColor(119, 179, 212, 50));
    }
    int type() const override { return Q_CANVAS_ENUM::InternalItem_RubberBand; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        if (isBoardViewport(widget))
            QGraphicsRectItem::paint(painter, option, widget);
    }
};

} // namespace

SelectMode::SelectMode(Board* board)
    : ContactMode(board)
{
}

SelectMode::~SelectMode()
{
    dropBand();
}

Q_CANVAS_ENUM::ModeType SelectMode::modeType() const
{
    return Q_CANVAS_ENUM::Mode_Select;
}

void SelectMode::deactivate()
{
    dropBand();
    m_press.stop();
    const QList<QGraphicsItem*> selected = selectedElements();
    if (!selected.isEmpty())
        board()->setSelected(selected, false);
}

QList<QGraphicsItem*> SelectMode::selectedElements() const
{
    QList<QGraphicsItem*> result;
    if (QGraphicsScene* scene = board()->scene()) {
        for (QGraphicsItem* item : scene->selectedItems())
            if (isPageLevel(item) && dynamic_cast<IElement*>(item))
                result.append(item);
    }
    return result;
}

bool SelectMode::press(const Contact& contact, const QPointF& scenePos)
{
    Slide* slide = board()->currentSlide();
    // One contact selects at a time; a second finger meanwhile does nothing.
    if (!slide || m_press.active())
        return false;
    m_press.start(contact);
    m_adding = contact.modifiers & Qt::ControlModifier;
    if (QGraphicsItem* element = elementAt(scenePos)) {
        QList<QGraphicsItem*> selected = selectedElements();
        if (m_adding) {
            if (!selected.removeOne(element))
                selected.append(element);
            board()->setSelected(selected, true);
        } else if (!selected.contains(element)) {
            board()->setSelected(element, true);
        }
        return true;
    }
    if (!m_adding) {
        const QList<QGraphicsItem*> selected = selectedElements();
        if (!selected.isEmpty())
            board()->setSelected(selected, false);
    }
    m_bandStart = scenePos;
    m_bandSlide = slide;
    m_band = new RubberBandItem;
    m_band->setRect(QRectF(scenePos, scenePos));
    slide->addItem(m_band);
    return true;
}

bool SelectMode::move(const Contact& contact, const QPointF& scenePos)
{
    if (!m_press.is(contact))
        return false;
    if (m_band && m_bandSlide)
        m_band->setRect(QRectF(m_bandStart, scenePos).normalized());
    return true;
}

bool SelectMode::release(const Contact& contact, const QPointF& scenePos)
{
    if (!m_press.is(contact))
        return false;
    m_press.stop();
    Slide* slide = m_bandSlide;
    if (!m_band || !slide) {
        dropBand();
        return true;
    }
    const QRectF band = QRectF(m_bandStart, scenePos).normalized();
    dropBand();
    if (band.isEmpty() || slide != board()->scene())
        return true;
    QList<QGraphicsItem*> chosen = m_adding ? selectedElements() : QList<QGraphicsItem*>();
    QSet<QGraphicsItem*> seen(chosen.cbegin(), chosen.cend());
    // The band is a rectangle: the tight boxes of the segments tell what it touches, at a fraction
    // of the cost of their outlines on a full page.
    for (QGraphicsItem* item : slide->items(band, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder)) {
        QGraphicsItem* element = pageElementOf(item);
        if (element && !seen.contains(element)) {
            seen.insert(element);
            chosen.append(element);
        }
    }
    if (!chosen.isEmpty())
        board()->setSelected(chosen, true);
    return true;
}

bool SelectMode::cancelTouches()
{
    if (!m_press.cancelTouch())
        return false;
    dropBand();
    return true;
}

void SelectMode::dropBand()
{
    // A page that went away took the band with it.
    if (m_bandSlide)
        delete m_band;
    m_band = nullptr;
    m_bandSlide = nullptr;
}
