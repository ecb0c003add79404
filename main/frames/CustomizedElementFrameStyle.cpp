// The style commands of the board's selection frame: the fill and line dialog and the fill
// transparency popup, and the slots that apply their changes to a figure, path or ink stroke. A
// slider drag changes the element live and becomes one undo step at its end; a single change
// outside a drag is one step by itself.

#include "frames/CustomizedElementFrame.h"

#include "core/ProgramFlags.h"
#include "frames/FrameUtils.h"
#include "frames/KtGeometryPropertyWidget.h"

#include "canvas/Board.h"
#include "canvas/ChangeElementFillColorAction.h"
#include "canvas/ChangeElementLineStyleAction.h"
#include "canvas/ChangeElementTransparencyAction.h"
#include "canvas/ChangeLineTransparencyAction.h"
#include "canvas/ElementStyle.h"
#include "canvas/FigureElement.h"
#include "canvas/IElement.h"
#include "canvas/InkElement.h"
#include "canvas/PathElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/UndoManager.h"

#include "KtGuiWidget/KtSlider.h"

#include <QSignalBlocker>

#include <optional>

namespace {

// Transparent white: no fill colour.
const QColor kStyleNoFill(255, 255, 255, 0);
// Tab positions in the geometry dialog, as setCurSel and setTabEnabled take them.
constexpr int kFillTab = 0;
constexpr int kLineTab = 2;

// Tells whether an item can carry a fill at all when asked about the result of fillOf, which turns
// an unfilled figure or path into a solid fill first.
bool hasFillState(int fillType)
{
    return fillType == Q_CANVAS_ENUM::FillType_Solid || fillType == Q_CANVAS_ENUM::FillType_Gradient;
}

// Takes the colour by value, so the caller's colour keeps its own alpha.
QColor opaque(QColor color)
{
    color.setAlpha(255);
    return color;
}

using ElementStyle::Fill;

// The fill of a figure or path; no fill state (type 0) for any other item.
Fill fillOf(QGraphicsItem* item)
{
    std::optional<Fill> fill = ElementStyle::fill(toElement(item));
    if (!fill)
        return Fill();
    // A shape drawn without a fill colour has no fill state yet. It looks exactly like a solid
    // fill of no colour, and taking it as one lets the first colour the teacher picks fill it.
    if (!hasFillState(fill->type)) {
        fill->type = Q_CANVAS_ENUM::FillType_Solid;
        // The alpha of 0 matters later: onTransparencyChanged leaves such a fill alone, so the
        // slider cannot make an empty shape visible.
        fill->solid = kStyleNoFill;
    }
    return *fill;
}

// The undo step that brings back the fill.
ElementAction* fillStep(IElement* element, const Fill& fill, IElementFrame* frame)
{
    // Takes the fill from before the change, type included, so that undoing a switch from solid to
    // gradient brings back the solid kind and not just a colour.
    if (fill.type == Q_CANVAS_ENUM::FillType_Solid)
        return new ChangeElementFillColorAction(element, fill.type, fill.solid, frame);
    return new ChangeElementFillColorAction(element, fill.type, fill.color1, fill.color2, fill.style, frame);
}

} // namespace

// The element must already carry its new look and the action the old value. This method takes over
// the action: it goes to the undo manager or is deleted.
void CustomizedElementFrame::commitStyle(ElementAction* action, IElement* element)
{
    Board* b = board();
    if (!b) {
        // Nothing else holds the action at this point, so without a board it would leak.
        delete action;
        return;
    }
    // Connected before the push, so that changes the action itself makes, as on undo, are reported
    // like the command's own change.
    connect(action, &ElementAction::propertyChanged, this, &CustomizedElementFrame::sgItemPropertyChanged);
    b->undoManager()->push(action);
    emit sgItemPropertyChanged(element);
}

// ---- the dialog and the popup --------------------------------------------------------------

void CustomizedElementFrame::openGeometryDialog(int tab)
{
    // The button toggles the dialog.
    const bool wasOpen = m_pGeometryDialog && m_pGeometryDialog->isVisible();
    // Hides the dialog too, so its visibility has to be read before this call. Otherwise a second
    // press would always open it again.
    hidePopups();
    ensureGeometryDialog();
    if (wasOpen)
        return;
    KtGeometryPropertyWidget* dialog = m_pGeometryDialog;
    QGraphicsItem* item = currentItem();
    // An item that is none of these kinds leaves all three pointers null, and the dialog then
    // opens without values taken from it.
    auto* figure = dynamic_cast<FigureElement*>(item);
    auto* path = dynamic_cast<PathElement*>(item);
    auto* ink = dynamic_cast<InkElement*>(item);
    if (tab == kFillTab) {
        dialog->setTabEnabled(kFillTab, true);
        dialog->setCurSel(kFillTab);
        dialog->showLineTransparency(false);
    } else {
        dialog->setCurSel(kLineTab);
        dialog->setTabEnabled(kLineTab, true);
        dialog->showLineThickness(true);
        dialog->showLineTransparency(false);
        Board* b = board();
        const bool fillableFigure = figure && b && !b->isLineFigureElement(item) && !b->is3DFigureElement(item)
            && !b->isWaveLine(item) && !b->isCurveLine(item);
        const bool fillablePath = path && path->pathType() != Q_CANVAS_ENUM::PathType_OpenPolyline;
        // From the line tab the fill tab can be reached only for shapes with an area: not for
        // line, 3D, wave or curve figures, open polylines or ink.
        dialog->setTabEnabled(kFillTab, fillableFigure || fillablePath);
    }
    // The colours of the tab that opens show opaque.
    const auto shownFill = [tab](const QColor& c) { return tab == kFillTab && c != kStyleNoFill ? opaque(c) : c; };
    // The tab that is not opened gets the real colours. A red line with alpha 128 shows as 255 on
    // the line tab, but is passed on with 128 when the fill tab opens. The no-fill colour is
    // exempt in shownFill, as it would turn into solid white.
    const auto shownLine = [tab](const QColor& c) { return tab == kLineTab ? opaque(c) : c; };
    if (figure || path) {
        const Fill fill = fillOf(item);
        if (fill.type == Q_CANVAS_ENUM::FillType_Solid)
            dialog->setSolidFillColor(shownFill(fill.solid));
        else if (fill.type == Q_CANVAS_ENUM::FillType_Gradient)
            dialog->setGradientFill(shownFill(fill.color1), shownFill(fill.color2), fill.style);
        // The cast holds only inside this branch, where the item is known to be a figure or a
        // path.
        const QPen pen = static_cast<QAbstractGraphicsShapeItem*>(item)->pen();
        dialog->setLineColor(shownLine(pen.color()));
        // A figure's fractional width is cut off for the dialog: 2.7 is shown as 2.
        dialog->setLineThickness(figure ? int(pen.widthF()) : pen.width());
        if (figure) {
            // Only figures get the line transparency slider. It receives the pen's real alpha,
            // although the colour beside it may be shown opaque.
            dialog->showLineTransparency(true);
            dialog->setLineTransparency(pen.color().alpha());
        }
    } else if (ink && tab == kLineTab) {
        dialog->setLineColor(shownLine(ink->inkColor()));
        dialog->setLineThickness(int(ink->inkThickness()));
        // Translucent ink offers no thickness control; its colour can still be set.
        if (ink->inkType() == Q_CANVAS_ENUM::InkType_Translucent)
            dialog->showLineThickness(false);
    }
    if (QWidget* bar = buttonBar()) {
        // Puts the dialog at the bar's right edge, in the parent's coordinates. ensureVisible
        // comes after the move, as it corrects the position just set.
        dialog->move(bar->mapTo(parentWidget(), QPoint(bar->width(), 0)));
        ensureVisible(dialog);
    }
    dialog->show();
}

void CustomizedElementFrame::onFill() { openGeometryDialog(kFillTab); }
void CustomizedElementFrame::onLineStyle() { openGeometryDialog(kLineTab); }

void CustomizedElementFrame::onTransparency()
{
    // Read before hidePopups for the same reason as in openGeometryDialog: a second press closes
    // the popup and must not reopen it.
    const bool wasOpen = m_pTransparencyPopup && m_pTransparencyPopup->isVisible();
    hidePopups();
    Board* b = board();
    // The popup is made once and belongs to the board. The QPointer turns null if it is destroyed,
    // so a later press makes a new one.
    if (!m_pTransparencyPopup && b) {
        auto* popup = new KtSlider(Qt::Horizontal, b);
        popup->set4KFixedSize(250, 30);
        popup->setAttribute(Qt::WA_TranslucentBackground);
        popup->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        popup->setCustomStyle(rightToLeftFlag);
        // The slider works in alpha values, from 51 (51 / 255 = 20 %) to 255, opaque. It cannot
        // reach 0, which would count as no fill and stop further changes.
        popup->setRange(51, 255);
        connect(popup, &QSlider::sliderPressed, this, &CustomizedElementFrame::onBeginTransparencyChanged);
        connect(popup, &QSlider::valueChanged, this, &CustomizedElementFrame::onTransparencyChanged);
        connect(popup, &QSlider::sliderReleased, this, &CustomizedElementFrame::onEndTransparencyChanged);
        m_pTransparencyPopup = popup;
    }
    if (!m_pTransparencyPopup || wasOpen)
        return;
    // The popup is placed only when a widget's signal led here; after a direct call sender() is no
    // button and the popup stays where it was.
    if (auto* button = qobject_cast<QWidget*>(sender())) {
        m_pTransparencyPopup->move(button->mapTo(b, QPoint(button->width() + 6, 0)));
        ensureVisible(m_pTransparencyPopup);
    }
    m_pTransparencyPopup->show();
    const Fill fill = fillOf(currentItem());
    if (hasFillState(fill.type)) {
        // A gradient is represented by the alpha of its first colour.
        const QColor& color = fill.type == Q_CANVAS_ENUM::FillType_Solid ? fill.solid : fill.color1;
        // Showing the element's value is no change of it.
        const QSignalBlocker quiet(m_pTransparencyPopup);
        // The slider limits the value to its range, so a fill with alpha 0 shows at 51 while the
        // element keeps its 0.
        m_pTransparencyPopup->setValue(int(color.alphaF() * 255));
    }
}

// ---- line colour and thickness -------------------------------------------------------------

void CustomizedElementFrame::onLineColorSelectionChanged(QColor color)
{
    IElement* element = toElement(currentItem());
    const std::optional<QColor> previous = ElementStyle::lineColor(element);
    // Both conditions are checked before the element is touched, so no change is left without an
    // undo step.
    if (!previous || !board())
        return;
    // A new colour never changes the line's transparency.
    color.setAlpha(previous->alpha());
    ElementStyle::setLineColor(element, color);
    // A null rectangle asks Qt to repaint the whole item.
    element->graphicsItem()->update(QRectF());
    commitStyle(new ChangeElementLineStyleAction(element, *previous, this), element);
}

// Sets the width and refits the frame, without an undo step; the callers commit. The flag makes a
// difference for figures only, as paths and ink are always refitted the way a mouse release does
// it.
void CustomizedElementFrame::applyLineThickness(int value, bool alwaysRefitOnRelease)
{
    QGraphicsItem* item = currentItem();
    if (auto* figure = dynamic_cast<FigureElement*>(item)) {
        figure->setLineWidth(value);
        item->update(QRectF());
        if (alwaysRefitOnRelease)
            updateFrameOnMouseRelease();
        else
            updateFrameOnItemCollectionChanged();
    } else if (auto* path = dynamic_cast<PathElement*>(item)) {
        QPen pen = path->pen();
        pen.setWidth(value);
        path->setPen(pen);
        item->update(QRectF());
        updateFrameOnMouseRelease();
    } else if (auto* ink = dynamic_cast<InkElement*>(item)) {
        ink->setInkThickness(value);
        item->update(QRectF());
        updateFrameOnMouseRelease();
    }
}

void CustomizedElementFrame::onBeginLineThicknessChanged(int value)
{
    // While this is set, the "Once" slots ignore changes, so a drag does not add a step for every
    // value. The line transparency drag uses the same flag.
    m_bThicknessDragging = true;
    m_nStartThickness = value;
}

void CustomizedElementFrame::onLineThicknessChanged(int value)
{
    applyLineThickness(value, false);
}

void CustomizedElementFrame::onEndLineThicknessChanged(int value)
{
    // Cleared before the early return, or an item without a line width would leave the
    // single-change slots blocked.
    m_bThicknessDragging = false;
    IElement* element = toElement(currentItem());
    if (!ElementStyle::lineWidth(element) || !board())
        return;
    applyLineThickness(value, false);
    // The step gets the width from the start of the drag. Dragging from 3 to 7 shows each value
    // live and ends in one step that goes back to 3.
    commitStyle(new ChangeElementLineStyleAction(element, m_nStartThickness, this), element);
}

void CustomizedElementFrame::onLineThicknessChangedOnce(int value)
{
    if (m_bThicknessDragging)
        return;
    IElement* element = toElement(currentItem());
    const std::optional<int> width = ElementStyle::lineWidth(element);
    if (!width || !board())
        return;
    // Without a drag no start value was announced, so the old width is read from the element
    // before it is overwritten.
    m_nStartThickness = *width;
    applyLineThickness(value, true);
    commitStyle(new ChangeElementLineStyleAction(element, m_nStartThickness, this), element);
}

// ---- line transparency (figures) -----------------------------------------------------------

void CustomizedElementFrame::applyLineAlpha(int value)
{
    // Changes the alpha alone: the colour comes from the figure's pen and goes back as its
    // foreground. Items other than figures are ignored.
    auto* figure = dynamic_cast<FigureElement*>(currentItem());
    if (!figure)
        return;
    QColor color = figure->pen().color();
    color.setAlpha(value);
    figure->setForeground(color);
    figure->update(QRectF());
}

// The slider's value is not used; the start alpha is read from the figure itself, before the first
// live change.
void CustomizedElementFrame::onBeginLineTransparencyChanged(int)
{
    m_bThicknessDragging = true;
    if (auto* figure = dynamic_cast<FigureElement*>(currentItem()))
        m_nStartLineTransparency = figure->pen().color().alpha();
}

void CustomizedElementFrame::onLineTransparencyChanged(int value)
{
    applyLineAlpha(value);
}

void CustomizedElementFrame::onEndLineTransparencyChanged(int value)
{
    m_bThicknessDragging = false;
    auto* figure = dynamic_cast<FigureElement*>(currentItem());
    if (!figure || !board())
        return;
    // Applied again so that the figure holds the final value before the step is committed.
    applyLineAlpha(value);
    commitStyle(new ChangeLineTransparencyAction(figure, m_nStartLineTransparency, this), figure);
}

void CustomizedElementFrame::onLineTransparencyChangedOnce(int value)
{
    if (m_bThicknessDragging)
        return;
    auto* figure = dynamic_cast<FigureElement*>(currentItem());
    if (!figure || !board())
        return;
    // Set and used within this call: the old alpha has to be taken before applyLineAlpha replaces
    // it.
    m_nStartTransparency = figure->pen().color().alpha();
    applyLineAlpha(value);
    commitStyle(new ChangeLineTransparencyAction(figure, m_nStartTransparency, this), figure);
}

// ---- fill transparency (the popup) ---------------------------------------------------------

void CustomizedElementFrame::onBeginTransparencyChanged()
{
    // An item without a fill alpha leaves the old start value standing. That does no harm, as
    // onEndTransparencyChanged pushes nothing for such an item.
    if (const std::optional<int> alpha = ElementStyle::fillAlpha(toElement(currentItem())))
        m_nStartTransparency = *alpha;
}

void CustomizedElementFrame::onTransparencyChanged(int value)
{
    IElement* element = toElement(currentItem());
    Fill fill = fillOf(currentItem());
    if (!hasFillState(fill.type))
        return;
    // A change by key or wheel has no press around it: it is a step of its own, as a single
    // change of the dialog's sliders is, so that it reaches the page's file and can be undone.
    const bool single = m_pTransparencyPopup && sender() == m_pTransparencyPopup.data()
        && !m_pTransparencyPopup->isSliderDown();
    // Has to run before setFill, because it reads the old alpha from the element.
    if (single)
        onBeginTransparencyChanged();
    // A shape without a visible fill does not become filled by the slider.
    const bool solid = fill.type == Q_CANVAS_ENUM::FillType_Solid;
    // Leaves before anything is set or committed, so a key press on an unfilled shape adds no undo
    // step either.
    if ((solid ? fill.solid : fill.color1).alpha() == 0)
        return;
    // Turns the slider value into Qt's 0 to 1 scale: 51 becomes 0.2 and 255 becomes 1.0.
    const double f = value / 255.0;
    if (solid) {
        fill.solid.setAlphaF(f);
    } else {
        fill.color1.setAlphaF(f);
        // Both gradient colours get the same alpha, so a difference between them is lost with the
        // first change.
        fill.color2.setAlphaF(f);
    }
    ElementStyle::setFill(element, fill);
    element->graphicsItem()->update(QRectF());
    if (single)
        onEndTransparencyChanged();
}

void CustomizedElementFrame::onEndTransparencyChanged()
{
    IElement* element = toElement(currentItem());
    if (!ElementStyle::fillAlpha(element) || !board())
        return;
    // No value is applied here, since the last live change already set it. The step needs only the
    // alpha noted at the start.
    commitStyle(new ChangeElementTransparencyAction(element, m_nStartTransparency, this), element);
}

// ---- fill colour ---------------------------------------------------------------------------

bool CustomizedElementFrame::changeFill(const std::function<void(Fill&)>& change)
{
    // The shared path of the colour slots: read the fill, let change edit a copy, apply it, then
    // commit a step holding the old fill. Choosing the colour already in use still makes a step.
    IElement* element = toElement(currentItem());
    const Fill previous = fillOf(currentItem());
    if (!hasFillState(previous.type) || !board())
        return false;
    // change receives the old fill and not an empty one, so it can carry over alphas and leave
    // alone what it does not set.
    Fill next = previous;
    change(next);
    ElementStyle::setFill(element, next);
    element->graphicsItem()->update(QRectF());
    commitStyle(fillStep(element, previous, this), element);
    return true;
}

void CustomizedElementFrame::onSolidFillColorSelectionChanged(QColor color)
{
    // The lambda is mutable because it adjusts its own copy of the colour. Picking opaque blue for
    // a red fill with alpha 128 gives blue with 128; on an unfilled shape the blue stays as
    // picked.
    changeFill([color](Fill& fill) mutable {
        // The new colour keeps the fill's transparency; no fill stays no fill.
        if (color != kStyleNoFill && fill.solid != kStyleNoFill)
            color.setAlpha(fill.solid.alpha());
        fill.type = Q_CANVAS_ENUM::FillType_Solid;
        fill.solid = color;
    });
}

void CustomizedElementFrame::onGradientFillColorChanged(QColor color1, QColor color2, Qt::BrushStyle gradStyle)
{
    // Each new colour takes the alpha of the one it replaces: old alphas of 100 and 200 carry over
    // to the new pair in that order. If the first new colour is no fill, both are used as given.
    changeFill([=](Fill& fill) mutable {
        if (color1 != kStyleNoFill) {
            if (fill.color1 != kStyleNoFill)
                color1.setAlpha(fill.color1.alpha());
            if (fill.color2 != kStyleNoFill)
                color2.setAlpha(fill.color2.alpha());
        }
        fill.type = Q_CANVAS_ENUM::FillType_Gradient;
        fill.color1 = color1;
        fill.color2 = color2;
        fill.style = gradStyle;
    });
}
