/*
 * Puts an editable text box on the board, built on Qt's text item and its document. Formatting
 * calls go through the text cursor, so they act on the selection, and end by emitting
 * caretFormatChanged(). Input events go to Qt first and then to reportCaret(), which emits the
 * same signal only if the caret or selection has moved. While the document is empty, the box is
 * enlarged to hold a prompt that shows during editing. An initial scale is kept apart from the
 * rest of the transform so that it can be replaced later.
 */
#include "canvas/TextElement.h"

#include "canvas/MultiLanguage.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtScreenProbe.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QGraphicsSceneMouseEvent>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QColor kPromptColor(160, 160, 160);

// 36 points on the 1920 x 1080 design screen, grown with the screen under the cursor as the
// board program's own sizes are.
QFont defaultTextFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(KtScaleRule::scaledF(36, KtScaleRule::factorsFor(KtScreenProbe::screenUnderCursor()).single));
    return font;
}

} // namespace

struct TextElement::Private
{
    // Read from a plain "Text" record: type 65546 instead of 65547.
    bool plain = false;
    // Already contained in transform(); kept separately so that setInitialScale() can take it out
    // again. Both factors stay finite and above zero.
    double initialScaleX = 1;
    double initialScaleY = 1;
    bool canFocusOut = true;
    // rgba(0, 0, 0, 0): no background.
    QColor background{0, 0, 0, 0};
    // No real caret position is negative, so the first reportCaret() always emits.
    int lastPosition = -1;
    int lastAnchor = -1;
    QPointer<QObject> creationStep;
};

TextElement::TextElement(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
    , d(std::make_unique<Private>())
{
    setFlag(ItemIsSelectable);
    setFont(defaultTextFont());
    setDefaultTextColor(Qt::black);
    // The prompt changes the box's size when text arrives or goes.
    connect(document(), &QTextDocument::contentsChanged, this, [this] { prepareGeometryChange(); });
}

TextElement::~TextElement() = default;

int TextElement::type() const
{
    // The flag changes only the reported type; the document is handled alike for both.
    return d->plain ? Q_CANVAS_ENUM::ElementType_Text : Q_CANVAS_ENUM::ElementType_RichText;
}

bool TextElement::isEmptyText() const
{
    return document()->isEmpty();
}

QRectF TextElement::boundingRect() const
{
    QRectF rect = QGraphicsTextItem::boundingRect();
    if (isEmptyText()) {
        const double margin = document()->documentMargin();
        const QSizeF prompt = QFontMetricsF(font()).size(Qt::TextSingleLine, MultiLanguage::strTypeTextHere);
        // The union keeps the box at least as large as the prompt. With a margin of 4, a prompt of
        // 300 x 50 needs 308 x 58.
        rect = rect.united(QRectF(0, 0, prompt.width() + 2 * margin, prompt.height() + 2 * margin));
    }
    return rect;
}

QPainterPath TextElement::shape() const
{
    // Built from the overridden boundingRect(), so an empty box can be hit anywhere over its
    // prompt.
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void TextElement::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (d->background.alpha() > 0)
        painter->fillRect(boundingRect(), d->background);
    // The prompt guides typing on the board only: pictures, prints and thumbnails (painted without
    // a widget) and boxes not being edited never show it.
    if (isEmptyText() && widget && (textInteractionFlags() & Qt::TextEditable)) {
        const double margin = document()->documentMargin();
        painter->save();
        painter->setFont(font());
        painter->setPen(kPromptColor);
        // Inset by the document margin on each side, which undoes the margin added in
        // boundingRect() and puts the prompt where typed text will begin.
        painter->drawText(boundingRect().adjusted(margin, margin, -margin, -margin),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, MultiLanguage::strTypeTextHere);
        painter->restore();
    }
    // The selection frames draw the selection; Qt's own dashed outline would double it.
    QStyleOptionGraphicsItem plainOption(*option);
    plainOption.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QGraphicsTextItem::paint(painter, &plainOption, widget);
}

// The creation step, the focus setting and the last reported caret are not carried over: the copy
// starts with their defaults.
IElement* TextElement::clone() const
{
    auto* copy = new TextElement;
    copy->d->plain = d->plain;
    copy->setFont(font());
    copy->setDefaultTextColor(defaultTextColor());
    copy->document()->setHtml(document()->toHtml());
    copy->setTextWidth(textWidth());
    copy->setPos(pos());
    copy->setTransform(transform());
    // Set directly, because the transform copied above already contains this scale;
    // setInitialScale() would multiply it in a second time.
    copy->d->initialScaleX = d->initialScaleX;
    copy->d->initialScaleY = d->initialScaleY;
    copy->d->background = d->background;
    copyElementStateTo(copy);
    return copy;
}

void TextElement::setInitialScale(double sx, double sy)
{
    // A zero factor would leave a matrix without an inverse, and the next call could no longer
    // take the old scale out.
    if (!qIsFinite(sx) || !qIsFinite(sy) || sx <= 0 || sy <= 0)
        return;
    // The new scale replaces the old one: the transform without any initial scale stays.
    const QTransform unscaled = initialScaleTransform().inverted() * transform();
    d->initialScaleX = sx;
    d->initialScaleY = sy;
    // In Qt's matrix order the left factor is applied first, so the initial scale acts on the text
    // before any later move or rotation. With an old scale of 2 and a move by 10, the old scale is
    // divided out, leaving the move; a new scale of 3 then gives scale 3 and still a move by 10.
    setTransform(initialScaleTransform() * unscaled);
}

QTransform TextElement::initialScaleTransform() const
{
    return QTransform::fromScale(d->initialScaleX, d->initialScaleY);
}

void TextElement::setPlain(bool plain)
{
    d->plain = plain;
}

// A text box is resized by its width only, and rotated.
bool TextElement::hasLeftMidHandle() const { return true; }
bool TextElement::hasRightMidHandle() const { return true; }
bool TextElement::hasTopMidHandle() const { return false; }
bool TextElement::hasBottomMidHandle() const { return false; }
bool TextElement::hasRotationHandle() const { return true; }
bool TextElement::hasTopLeftHandle() const { return false; }
bool TextElement::hasTopRightHandle() const { return false; }
bool TextElement::hasBottomRightHandle() const { return false; }
bool TextElement::hasBottomLeftHandle() const { return false; }

void TextElement::setCreationStep(QObject* step)
{
    // Held through a QPointer, so creationStep() returns null once the step has been destroyed;
    // the element does not own it.
    d->creationStep = step;
}

QObject* TextElement::creationStep() const
{
    return d->creationStep;
}

void TextElement::setCanFocusOut(bool canFocusOut)
{
    // While this is false, focusOutEvent() drops the event before Qt's text item sees it.
    d->canFocusOut = canFocusOut;
}

bool TextElement::canFocusOut() const
{
    return d->canFocusOut;
}

// Common end of the character format setters. Only the properties set in the format are changed;
// the others in the selection stay as they are.
void TextElement::mergeSelectedFormat(const QTextCharFormat& format)
{
    QTextCursor cursor = textCursor();
    cursor.mergeCharFormat(format);
    // textCursor() returns a copy. Without handing it back, a format set with no selection would
    // be lost instead of applying to the text typed next.
    setTextCursor(cursor);
    prepareGeometryChange();
    emit caretFormatChanged();
}

void TextElement::setSelectedTextFontFamily(const QString& family)
{
    if (family.isEmpty())
        return;
    QTextCharFormat format;
    format.setFontFamily(family);
    mergeSelectedFormat(format);
}

void TextElement::setSelectedTextFontSize(double points)
{
    if (!qIsFinite(points) || points <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeSelectedFormat(format);
}

void TextElement::setSelectedTextColor(const QColor& color)
{
    if (!color.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(color);
    mergeSelectedFormat(format);
}

namespace {
// This and the two helpers below set a single property, so making text bold leaves its italics
// alone. Switching off writes the normal value explicitly, since merging an empty format would
// change nothing.
QTextCharFormat weightFormat(bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}
QTextCharFormat italicFormat(bool italic)
{
    QTextCharFormat format;
    format.setFontItalic(italic);
    return format;
}
QTextCharFormat underlineFormat(bool underline)
{
    QTextCharFormat format;
    format.setFontUnderline(underline);
    return format;
}
} // namespace

void TextElement::setSelectedTextBold() { mergeSelectedFormat(weightFormat(true)); }
void TextElement::unsetSelectedTextBold() { mergeSelectedFormat(weightFormat(false)); }
void TextElement::setSelectedTextItalic() { mergeSelectedFormat(italicFormat(true)); }
void TextElement::unsetSelectedTextItalic() { mergeSelectedFormat(italicFormat(false)); }
void TextElement::setSelectedTextUnderline() { mergeSelectedFormat(underlineFormat(true)); }
void TextElement::unsetSelectedTextUnderline() { mergeSelectedFormat(underlineFormat(false)); }

void TextElement::setBackgroundColor(const QColor& color)
{
    // A fully transparent color is valid: it passes and makes paint() skip the background.
    if (!color.isValid())
        return;
    d->background = color;
    update();
    emit caretFormatChanged();
}

QColor TextElement::backgroundColor() const
{
    return d->background;
}

void TextElement::alignText(Qt::Alignment alignment)
{
    // Vertical flags are dropped, so right plus top counts as right. Justified text, or no
    // horizontal flag, is refused below.
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal != Qt::AlignLeft && horizontal != Qt::AlignRight && horizontal != Qt::AlignHCenter)
        return;
    // A box without a width has nothing to align in: it takes its current one.
    if (textWidth() < 0)
        setTextWidth(document()->idealWidth());
    QTextCursor cursor = textCursor();
    QTextBlockFormat format;
    format.setAlignment(horizontal);
    // Alignment belongs to paragraphs: this changes the one holding the caret, or each one the
    // selection touches, even in part.
    cursor.mergeBlockFormat(format);
    setTextCursor(cursor);
    emit caretFormatChanged();
}

void TextElement::resizeFit(double w, double h)
{
    if (!qIsFinite(w) || !qIsFinite(h) || w <= 0 || h <= 0)
        return;
    prepareGeometryChange();
    // Only the width is applied. The height must be valid but is otherwise unused, as the wrapped
    // text determines how tall the box becomes.
    setTextWidth(w);
}

void TextElement::reportCaret()
{
    // The anchor is compared as well as the position, because a selection can change while the
    // caret stays put. Mouse moves and key releases that change neither emit nothing.
    const QTextCursor cursor = textCursor();
    if (cursor.position() == d->lastPosition && cursor.anchor() == d->lastAnchor)
        return;
    d->lastPosition = cursor.position();
    d->lastAnchor = cursor.anchor();
    emit caretFormatChanged();
}

void TextElement::focusOutEvent(QFocusEvent* event)
{
    // A toolbar control took the focus: the box stays in editing with its selection.
    if (!d->canFocusOut)
        return;
    QGraphicsTextItem::focusOutEvent(event);
}

void TextElement::keyPressEvent(QKeyEvent* event)
{
    // Qt's handler has to run first, since it moves the caret that reportCaret() then reads. The
    // other input handlers below keep the same order.
    QGraphicsTextItem::keyPressEvent(event);
    reportCaret();
}

void TextElement::keyReleaseEvent(QKeyEvent* event)
{
    QGraphicsTextItem::keyReleaseEvent(event);
    reportCaret();
}

void TextElement::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsTextItem::mousePressEvent(event);
    reportCaret();
}

void TextElement::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsTextItem::mouseMoveEvent(event);
    reportCaret();
}

void TextElement::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsTextItem::mouseReleaseEvent(event);
    reportCaret();
}

void TextElement::inputMethodEvent(QInputMethodEvent* event)
{
    QGraphicsTextItem::inputMethodEvent(event);
    reportCaret();
}
