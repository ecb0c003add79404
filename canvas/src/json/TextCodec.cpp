// Records of text boxes and SVG drawings: the content is in the record itself.

#include "json/ElementCodec.h"

#include "canvas/ElementRecord.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/SvgElement.h"
#include "canvas/TextElement.h"
#include "json/RecordValues.h"

#include <QSvgRenderer>
#include <QTextDocument>

using namespace RecordValues;

// Content is plain text for the one type and HTML for others, so readText must be given the same
// type to take it back correctly.
bool ElementCodec::writeText(const IElement* e, int type, QJsonObject& record)
{
    const auto* text = dynamic_cast<const TextElement*>(e);
    if (!text)
        return false;
    // The prompt of an empty box is never content.
    const bool empty = text->isEmptyText();
    QString content;
    if (!empty)
        content = type == Q_CANVAS_ENUM::ElementType_Text ? text->toPlainText() : text->toHtml();
    record.insert(QLatin1String(ElementRecord::kContent), content);
    record.insert(QLatin1String(ElementRecord::kContentEmpty), flag(empty));
    // A wrapping width that has been set replaces the measured one, because readText hands the
    // stored width to setTextWidth: a different number would break the lines elsewhere.
    QRectF box = text->boundingRect();
    if (text->textWidth() > 0)
        box.setWidth(text->textWidth());
    writeBox(record, box);
    return true;
}

IElement* ElementCodec::readText(const QJsonObject& record, int type, const QString&, Board*)
{
    auto* text = new TextElement;
    const bool plain = type == Q_CANVAS_ENUM::ElementType_Text;
    text->setPlain(plain);
    // The namespace is spelled out because the local variable hides the function of the same name.
    const QString content = RecordValues::text(record, ElementRecord::kContent);
    // Flagged or missing content leaves the new box without text; it is still returned, as an
    // empty box is a valid element.
    if (!toBool(record.value(QLatin1String(ElementRecord::kContentEmpty))) && !content.isEmpty()) {
        if (plain)
            text->setPlainText(content);
        else
            text->setHtml(content);
    }
    // A missing or unreadable width reads as 0, and no wrapping width is set.
    const double width = toNumber(record.value(QLatin1String(ElementRecord::kWidth)));
    if (width > 0)
        text->setTextWidth(width);
    return text;
}

bool ElementCodec::writeSvg(const IElement* e, int, QJsonObject& record)
{
    const auto* svg = dynamic_cast<const SvgElement*>(e);
    if (!svg)
        return false;
    record.insert(QLatin1String(ElementRecord::kContent), QString::fromUtf8(svg->content()));
    writeBox(record, svg->boundingRect());
    return true;
}

IElement* ElementCodec::readSvg(const QJsonObject& record, int, const QString&, Board*)
{
    const QByteArray content = text(record, ElementRecord::kContent).toUtf8();
    // A temporary renderer loads the drawing just to test it, so content that cannot be drawn
    // gives no element.
    if (!QSvgRenderer(content).isValid())
        return nullptr;
    return new SvgElement(content);
}
