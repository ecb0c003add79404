#include "json/ElementCodec.h"

#include "canvas/ElementRecord.h"
#include "canvas/GroupElement.h"
#include "canvas/IElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/TextElement.h"
#include "json/RecordValues.h"

#include <QtMath>

using namespace RecordValues;

const ElementCodec::Kind* ElementCodec::kindOf(int type)
{
    using namespace Q_CANVAS_ENUM;
    static const Kind kinds[] = {
        {ElementType_Ink, writeInk, readInk},
        {ElementType_Figure, writeFigure, readFigure},
        {ElementType_Path, writePath, readPath},
        {ElementType_WritingBrush, writeWritingBrush, readWritingBrush},
        {ElementType_Text, writeText, readText},
        {ElementType_RichText, writeText, readText},
        {ElementType_Svg, writeSvg, readSvg},
        {ElementType_Image, writeMedia, readMedia},
        {ElementType_Gif, writeMedia, readMedia},
        {ElementType_Audio, writeMedia, readMedia},
        {ElementType_Video, writeMedia, readMedia},
        {ElementType_Widget, writeMedia, readMedia},
        {ElementType_Group, writeGroup, readGroup},
    };
    for (const Kind& kind : kinds)
        if (kind.type == type)
            return &kind;
    return nullptr;  // not a stored kind
}

QJsonObject ElementCodec::write(const IElement* e, int type)
{
    const Kind* kind = kindOf(type);
    QJsonObject record;
    if (!e || !kind || !kind->write(e, type, record))
        return QJsonObject();
    writeCommon(e, type, record);
    return record;
}

namespace {

// Kinds whose box ("x", "y") only says where the element lies: their own outline starts at their
// origin. Figures, paths and ink draw their geometry from the record themselves.
bool placedByBox(int type)
{
    using namespace Q_CANVAS_ENUM;
    switch (type) {
    case ElementType_Text:
    case ElementType_RichText:
    case ElementType_Svg:
    case ElementType_Image:
    case ElementType_Gif:
    case ElementType_Audio:
    case ElementType_Video:
    case ElementType_Widget:
        return true;
    default:
        return false;
    }
}

// An imported record places its element by "x" and "y" before the matrix. A record the engine
// wrote names the element's own top-left there, which moves nothing.
void placeAtBox(const QJsonObject& record, QGraphicsItem* item)
{
    const QPointF shift = readBox(record).topLeft() - item->boundingRect().topLeft();
    if (qAbs(shift.x()) > 1e-9 || qAbs(shift.y()) > 1e-9)
        item->setTransform(QTransform::fromTranslate(shift.x(), shift.y()) * item->transform());
}

} // namespace

IElement* ElementCodec::read(const QJsonObject& record, int type, const QString& resourcePath, Board* board)
{
    const Kind* kind = kindOf(type);
    IElement* e = kind ? kind->read(record, type, resourcePath, board) : nullptr;
    if (!e)
        return nullptr;
    readCommon(record, e);
    if (placedByBox(type))
        placeAtBox(record, e->graphicsItem());
    return e;
}

bool ElementCodec::writeGroup(const IElement* e, int, QJsonObject&)
{
    // The members are records of their own, nested by the slide writer.
    return dynamic_cast<const GroupElement*>(e) != nullptr;
}

IElement* ElementCodec::readGroup(const QJsonObject&, int, const QString&, Board*)
{
    return new GroupElement;  // empty: its members are added by the reader of the page
}

void ElementCodec::writeCommon(const IElement* e, int type, QJsonObject& record)
{
    const QGraphicsItem* item = e->graphicsItem();
    record.insert(QLatin1String(ElementRecord::kId), e->id());
    record.insert(QLatin1String(ElementRecord::kType), type);
    // The page placement, translation included. A text keeps its initial scale out of it: that
    // scale belongs to the screen the page is shown on and is applied again when it is read.
    QTransform placement = item->sceneTransform();
    if (const auto* text = dynamic_cast<const TextElement*>(e))
        placement = text->initialScaleTransform().inverted() * placement;
    record.insert(QLatin1String(ElementRecord::kMatrix), matrixText(placement));
    record.insert(QLatin1String(ElementRecord::kRotation),
                  number(qRadiansToDegrees(std::atan2(placement.m12(), placement.m11()))));
    record.insert(QLatin1String(ElementRecord::kZValue), number(e->hasZValue() ? e->getZValue() : item->zValue()));
    record.insert(QLatin1String(ElementRecord::kLocked), flag(e->isLocked()));
    if (e->linkActionType() != Q_CANVAS_ENUM::ActionType_None) {
        record.insert(QLatin1String(ElementRecord::kActionLinkType), QString::number(e->linkActionType()));
        record.insert(QLatin1String(ElementRecord::kActionLinkValue), e->linkActionValue().toString());
    }
    if (!e->soundFileID().isEmpty())
        record.insert(QLatin1String(ElementRecord::kSoundFileId), e->soundFileID());
}

void ElementCodec::readCommon(const QJsonObject& record, IElement* e)
{
    QGraphicsItem* item = e->graphicsItem();
    e->setId(text(record, ElementRecord::kId));
    if (const auto matrix = parseMatrix(text(record, ElementRecord::kMatrix))) {
        item->setPos(0, 0);
        item->setTransform(*matrix);
    } else if (hasNumber(record, ElementRecord::kRotation)) {
        item->setTransform(QTransform().rotate(toNumber(record.value(QLatin1String(ElementRecord::kRotation)))));
    }
    if (hasNumber(record, ElementRecord::kZValue))
        e->setZValue(toNumber(record.value(QLatin1String(ElementRecord::kZValue))));
    e->setLocked(toBool(record.value(QLatin1String(ElementRecord::kLocked))));
    const int linkKind = toInt(record.value(QLatin1String(ElementRecord::kActionLinkType)));
    if (linkKind > Q_CANVAS_ENUM::ActionType_None && linkKind <= Q_CANVAS_ENUM::ActionType_LinkWebsite)
        e->setLinkAction(linkKind, text(record, ElementRecord::kActionLinkValue));
    const QString soundId = text(record, ElementRecord::kSoundFileId);
    if (!soundId.isEmpty())
        e->setSoundFileID(soundId);
}
