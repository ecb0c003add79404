#pragma once
// Turns an element into its flat JSON record and a record back into a new element, for every kind
// a slide file stores. The keys are those of ElementRecord.h; which ones a kind writes, and how a
// record whose values are all strings is read, is the engine's side of the slide file.

#include <QJsonObject>
#include <QString>

class Board;
class IElement;

class ElementCodec
{
public:
    ElementCodec() = delete;

    // The record of e as an element of type; empty when e is not of that type or the kind is not
    // stored (or has nothing to store, as an ink element without segments).
    static QJsonObject write(const IElement* e, int type);
    // A new element on no slide, owned by the caller; null when none can be built (a kind that
    // is not stored, a media kind without a readable resourcePath, a stroke without points).
    static IElement* read(const QJsonObject& record, int type, const QString& resourcePath, Board* board);

private:
    static void writeCommon(const IElement* e, int type, QJsonObject& record);
    static void readCommon(const QJsonObject& record, IElement* e);

    // One pair of functions per stored kind; unused arguments are left unnamed.
    using Writer = bool (*)(const IElement* e, int type, QJsonObject& record);
    using Reader = IElement* (*)(const QJsonObject& record, int type, const QString& resourcePath, Board* board);
    struct Kind
    {
        int type;
        Writer write;
        Reader read;
    };
    static const Kind* kindOf(int type);

    static bool writeFigure(const IElement* e, int type, QJsonObject& record);
    static IElement* readFigure(const QJsonObject& record, int type, const QString& resourcePath, Board* board);
    static bool writePath(const IElement* e, int type, QJsonObject& record);
    static IElement* readPath(const QJsonObject& record, int type, const QString& resourcePath, Board* board);
    static bool writeInk(const IElement* e, int type, QJsonObject& record);
    static IElement* readInk(const QJsonObject& record, int type, const QString& texturePath, Board* board);
    static bool writeWritingBrush(const IElement* e, int type, QJsonObject& record);
    static IElement* readWritingBrush(const QJsonObject& record, int type, const QString& resourcePath, Board* board);
    static bool writeText(const IElement* e, int type, QJsonObject& record);
    static IElement* readText(const QJsonObject& record, int type, const QString& resourcePath, Board* board);
    static bool writeSvg(const IElement* e, int type, QJsonObject& record);
    static IElement* readSvg(const QJsonObject& record, int type, const QString& resourcePath, Board* board);
    static bool writeMedia(const IElement* e, int type, QJsonObject& record);
    static IElement* readMedia(const QJsonObject& record, int type, const QString& resourcePath, Board* board);
    static bool writeGroup(const IElement* e, int type, QJsonObject& record);
    static IElement* readGroup(const QJsonObject& record, int type, const QString& resourcePath, Board* board);
};
