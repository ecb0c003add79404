#include "json/ElementCodec.h"

#include "canvas/ElementRecord.h"
#include "canvas/GroupElement.h"
#include "canvas/IElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/TextElement.h"
#include "json/RecordValues.h"

#include <QtMath>

using namespace RecordValues;

QJsonObject ElementCodec::write(const IElement* e, int type)
{
    QJsonObject record;
    bool stored = false;
    switch (type) {
    case Q_CANVAS_ENUM::ElementType_Ink:
        stored = writeInk(e, record);
        break;
    case Q_CANVAS_ENUM::ElementType_Figure:
        stored = writeFigure(e, record);
        break;
    case Q_CANVAS_ENUM::ElementType_Path:
        stored = writePath(e, record);
        break;
    case Q_CANVAS_ENUM::ElementType_WritingBrush:
        stored = writeWritingBrush(e, record);
        break;
    case Q_CANVAS_ENUM::ElementType_Text:
    case Q_CANVAS_ENUM::ElementType_RichText:
        stored = writeText(e, type, record);
        break;
    case Q_CANVAS_ENUM::ElementType_Svg:
        stored = writeSvg(e, record);
        break;
    case Q_CANVAS_ENUM::ElementType_Image:
    case Q_CANVAS_ENUM::ElementType_Gif:
    case Q_CANVAS_ENUM::ElementType_Audio:
    case Q_CANVAS_ENUM::ElementType_Video:
    case Q_CANVAS_ENUM::ElementType_Widget:
        stored = writeMedia(e, type, record);
        break;
    case Q_CANVAS_ENUM::ElementType_Group:
        // The members are records of their own, nested by the slide writer.
        stored = dynamic_cast<const GroupElement*>(e) != nullptr;
        break;
    default:
        break;
    }
    if (!stored)
        return QJsonObject();
    writeCommon(e, type, record);
    return record;
}

IElement* ElementCodec::read(const QJsonObject& record, int type, const QString& resourcePath, Board* board)
{
    IElement* e = nullptr;
    switch (type) {
    case Q_CANVAS_ENUM::ElementType_Ink:
        e = readInk(record, resourcePath);
        break;
    case Q_CANVAS_ENUM::ElementType_Figure:
        e = readFigure(record);
        break;
    case Q_CANVAS_ENUM::ElementType_Path:
        e = readPath(record);
        break;
    case Q_CANVAS_ENUM::ElementType_WritingBrush:
        e = readWritingBrush(record);
        break;
    case Q_CANVAS_ENUM::ElementType_Text:
    case Q_CANVAS_ENUM::ElementType_RichText:
        e = readText(record, type);
        break;
    case Q_CANVAS_ENUM::ElementType_Svg:
        e = readSvg(record);
        break;
    case Q_CANVAS_ENUM::ElementType_Image:
    case Q_CANVAS_ENUM::ElementType_Gif:
    case Q_CANVAS_ENUM::ElementType_Audio:
    case Q_CANVAS_ENUM::ElementType_Video:
    case Q_CANVAS_ENUM::ElementType_Widget:
        e = readMedia(record, type, resourcePath, board);
        break;
    case Q_CANVAS_ENUM::ElementType_Group:
        e = new GroupElement;  // empty: its members are added by the reader of the page
        break;
    default:
        break;
    }
    if (e)
        readCommon(record, e);
    return e;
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
