/*
 * Holds the state elements share whatever they draw: id, link, sound, stacking value and lock. The
 * elements also derive from a QGraphicsItem class, and graphicsItem() crosses from this interface
 * to that side, so that the type can be read and the stacking value passed on. Subclasses that can
 * be copied override clone() and call copyElementStateTo for the shared part. A slide keeping a
 * removed element is remembered, so that the destructor can notify it.
 */
#include "canvas/IElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"
#include "common/Ids.h"

#include "platform/KtCheck.h"

#include <QFileInfo>
#include <QPointer>

struct IElement::Private
{
    QString id = newUuidText();
    int linkKind = Q_CANVAS_ENUM::ActionType_None;
    QVariant linkValue;
    QString soundPath;
    QString soundId;
    double z = 0;
    bool zSet = false;
    bool locked = false;
    // Set while a slide keeps this element as removed (and owns it).
    QPointer<Slide> holdingSlide;
};

IElement::IElement()
    : d(std::make_unique<Private>())
{
}

// The derived class is already destroyed when this runs, so graphicsItem() gives null here and the
// slide can use the pointer only as an identity.
IElement::~IElement()
{
    // Deleted by someone else while a slide still holds it as removed: the slide must forget it.
    if (Slide* slide = d->holdingSlide)
        slide->forgetRemoved(this);
}

void IElement::setLinkAction(int kind, const QVariant& value)
{
    KT_CHECK(kind >= Q_CANVAS_ENUM::ActionType_None && kind <= Q_CANVAS_ENUM::ActionType_LinkWebsite, return);
    if (kind == Q_CANVAS_ENUM::ActionType_None) {
        d->linkKind = kind;
        d->linkValue = QVariant();
        return;
    }
    d->linkKind = kind;
    // The value is normalised to one type per kind: the text "3" is kept as the number 3 for a
    // page link, and as text for the other kinds.
    d->linkValue = kind == Q_CANVAS_ENUM::ActionType_LinkToPage ? QVariant(value.toInt()) : QVariant(value.toString());
}

int IElement::linkActionType() const
{
    return d->linkKind;
}

QVariant IElement::linkActionValue() const
{
    return d->linkValue;
}

void IElement::setSoundFilePath(const QString& path)
{
    d->soundPath = path;
    // The id follows the path ("/a/b/ding.mp3" gives "ding.mp3"), so an id of its own must be set
    // after the path or it is overwritten.
    d->soundId = path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

QString IElement::soundFilePath() const
{
    return d->soundPath;
}

void IElement::setSoundFileID(QString id)
{
    d->soundId = std::move(id);
}

QString IElement::soundFileID() const
{
    return d->soundId;
}

bool IElement::hasLeftMidHandle() const { return true; }
bool IElement::hasRightMidHandle() const { return true; }
bool IElement::hasTopMidHandle() const { return true; }
bool IElement::hasBottomMidHandle() const { return true; }
bool IElement::hasRotationHandle() const { return true; }
bool IElement::hasTopLeftHandle() const { return true; }
bool IElement::hasTopRightHandle() const { return true; }
bool IElement::hasBottomRightHandle() const { return true; }
bool IElement::hasBottomLeftHandle() const { return true; }

QString IElement::id() const
{
    return d->id;
}

QVariant IElement::property(int key) const
{
    switch (key) {
    case Property_Id:
        return d->id;
    case Property_Type: {
        const QGraphicsItem* item = graphicsItem();
        return item ? QString::number(item->type()) : QString();
    }
    case Property_Locked:
        return d->locked ? QStringLiteral("1") : QStringLiteral("0");
    case Property_SoundPath:
        return d->soundPath;
    case Property_SoundId:
        return d->soundId;
    default:
        return QVariant();
    }
}

IElement* IElement::clone() const
{
    return nullptr;
}

double IElement::getZValue() const
{
    return d->z;
}

void IElement::setZValue(double z)
{
    d->z = z;
    d->zSet = true;
    // An element outside a slide only records the value; the cast gives null for no scene or
    // another kind of scene.
    if (QGraphicsItem* item = graphicsItem()) {
        item->setZValue(z);
        if (auto* slide = qobject_cast<Slide*>(item->scene()))
            slide->noteElementZValue(z);
    }
}

void IElement::setLocked(bool locked)
{
    d->locked = locked;
}

bool IElement::isLocked() const
{
    return d->locked;
}

QGraphicsItem* IElement::graphicsItem()
{
    return dynamic_cast<QGraphicsItem*>(this);
}

const QGraphicsItem* IElement::graphicsItem() const
{
    return dynamic_cast<const QGraphicsItem*>(this);
}

bool IElement::hasZValue() const
{
    return d->zSet;
}

void IElement::copyElementStateTo(IElement* copy) const
{
    // Id, stacking value and holding slide stay out: the copy keeps the fresh id it was built
    // with, and hasZValue() is unaffected.
    copy->d->linkKind = d->linkKind;
    copy->d->linkValue = d->linkValue;
    copy->d->soundPath = d->soundPath;
    copy->d->soundId = d->soundId;
    copy->d->locked = d->locked;
}

void IElement::setId(const QString& id)
{
    // An empty id would leave the element without an identity, so a new one is made.
    d->id = id.isEmpty() ? newUuidText() : id;
}

Slide* IElement::holdingSlide() const
{
    return d->holdingSlide;
}

void IElement::setHoldingSlide(Slide* slide)
{
    d->holdingSlide = slide;
}
