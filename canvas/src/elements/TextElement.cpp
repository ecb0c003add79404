#include "canvas/TextElement.h"

#include "canvas/MultiLanguage.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtScreenProbe.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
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
    double initialScaleX = 1;
    double initialScaleY = 1;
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
        rect = rect.united(QRectF(0, 0, prompt.width() + 2 * margin, prompt.height() + 2 * margin));
    }
    return rect;
}

QPainterPath TextElement::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void TextElement::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (isEmptyText()) {
        const double margin = document()->documentMargin();
        painter->save();
        painter->setFont(font());
        painter->setPen(kPromptColor);
        painter->drawText(boundingRect().adjusted(margin, margin, -margin, -margin),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, MultiLanguage::strTypeTextHere);
        painter->restore();
    }
    // The selection frames draw the selection; Qt's own dashed outline would double it.
    QStyleOptionGraphicsItem plainOption(*option);
    plainOption.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QGraphicsTextItem::paint(painter, &plainOption, widget);
}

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
    copy->d->initialScaleX = d->initialScaleX;
    copy->d->initialScaleY = d->initialScaleY;
    copyElementStateTo(copy);
    return copy;
}

void TextElement::setInitialScale(double sx, double sy)
{
    if (!qIsFinite(sx) || !qIsFinite(sy) || sx <= 0 || sy <= 0)
        return;
    // The new scale replaces the old one: the transform without any initial scale stays.
    const QTransform unscaled = initialScaleTransform().inverted() * transform();
    d->initialScaleX = sx;
    d->initialScaleY = sy;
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
