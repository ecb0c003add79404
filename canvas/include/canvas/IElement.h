#pragma once
// What every page element is besides its QGraphicsItem: an id, resource properties, a link, a
// sound, a stacking value, a lock and the handles its frame may use. Not a QObject. Callers go
// between an element and its item with dynamic_cast (or toElement / graphicsItem()).
//
// An element gets a fresh id (a uuid without braces) at construction; clone() makes another one.
// An element on no slide (fresh, cloned, built from a record) belongs to whoever made it until it
// is added to a slide.

#include "canvas/CanvasGlobal.h"

#include <QGraphicsItem>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>

class Board;
class Slide;

class CANVAS_EXPORT IElement
{
public:
    // Resource property keys, in pairs: id first, then path. Values are read as text.
    enum PropertyKey {
        Property_Id = 1,
        Property_Type = 2,
        Property_Locked = 3,
        Property_InkTextureId = 7,
        Property_InkTexturePath = 8,
        Property_SourcePath = 19,
        Property_SourceId = 20,
        Property_SoundPath = 33,
        Property_SoundId = 34,
        Property_ThumbnailPath = 37,
        Property_ThumbnailId = 38,
    };

    IElement();
    virtual ~IElement();
    IElement(const IElement&) = delete;
    IElement& operator=(const IElement&) = delete;

    // The virtuals the selection frames use, in this order.
    // Link kind 0-3 (Q_CANVAS_ENUM::ActionType) with an int page number or a path/address;
    // kind 0 removes the link.
    virtual void setLinkAction(int kind, const QVariant& value);
    virtual int linkActionType() const;
    virtual QVariant linkActionValue() const;
    // Sound file (property 33); its id (property 34) becomes the file name of path. "" clears
    // both.
    virtual void setSoundFilePath(const QString& path);
    virtual QString soundFilePath() const;
    virtual void setSoundFileID(QString id);
    virtual QString soundFileID() const;
    virtual bool hasLeftMidHandle() const;
    virtual bool hasRightMidHandle() const;
    virtual bool hasTopMidHandle() const;
    virtual bool hasBottomMidHandle() const;
    virtual bool hasRotationHandle() const;
    virtual bool hasTopLeftHandle() const;
    virtual bool hasTopRightHandle() const;
    virtual bool hasBottomRightHandle() const;
    virtual bool hasBottomLeftHandle() const;

    virtual QString id() const;
    // The keys of PropertyKey as text; an invalid QVariant for any other key.
    virtual QVariant property(int key) const;
    // A deep copy of the same kind on no slide: new id, z unset, same sound, link, lock, style,
    // place and resources. Null for a kind that cannot be copied.
    virtual IElement* clone() const;
    // The element's own stacking value; the setter also sets the item's z value.
    virtual double getZValue() const;
    virtual void setZValue(double z);
    // Lock flag, stored as "locked": a locked element is not moved, scaled or rotated by a frame.
    virtual void setLocked(bool locked);
    virtual bool isLocked() const;

    // Alias of setLinkAction under the name the presentation import uses.
    void setActionLink(int kind, QVariant value) { setLinkAction(kind, value); }
    // The item side of this element (null while it is being constructed or destroyed).
    QGraphicsItem* graphicsItem();
    const QGraphicsItem* graphicsItem() const;
    // False until setZValue is called; Slide::add puts such an element on top.
    bool hasZValue() const;

protected:
    // Gives the copy this element's sound, link and lock (clone() of every kind).
    void copyElementStateTo(IElement* copy) const;

private:
    friend class Board;
    friend class Slide;
    friend class ElementCodec;
    // Overrides the id (a record read back keeps its id).
    void setId(const QString& id);
    // The slide that holds this element as removed, or null.
    Slide* holdingSlide() const;
    void setHoldingSlide(Slide* slide);

    struct Private;
    std::unique_ptr<Private> d;
};

inline IElement* toElement(QGraphicsItem* item)
{
    return dynamic_cast<IElement*>(item);
}

Q_DECLARE_METATYPE(IElement*)
