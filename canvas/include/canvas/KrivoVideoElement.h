#pragma once
// A video that replaced a classroom-response placeholder.

#include "canvas/CanvasGlobal.h"
#include "canvas/VideoElement.h"

class CANVAS_EXPORT KrivoVideoElement : public VideoElement
{
public:
    KrivoVideoElement(Board* board, const MediaDetail& detail, QGraphicsItem* parent = nullptr);
    ~KrivoVideoElement() override;

    IElement* clone() const override;
    // Part of the classroom-response workflow; changes nothing here.
    virtual void setInteractive(bool interactive);
};
