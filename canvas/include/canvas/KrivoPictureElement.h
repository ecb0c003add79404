#pragma once
// A picture that replaced a classroom-response placeholder.

#include "canvas/CanvasGlobal.h"
#include "canvas/PictureElemnt.h"

class CANVAS_EXPORT KrivoPictureElement : public PictureElemnt
{
public:
    explicit KrivoPictureElement(const QString& path, QGraphicsItem* parent = nullptr);
    ~KrivoPictureElement() override;

    IElement* clone() const override;
    // Part of the classroom-response workflow; changes nothing here.
    virtual void setInteractive(bool interactive);
};
