#pragma once
// What sound and video elements have in common: a player that can be hidden and stopped. The
// board program calls setPlayerVisible(false) and then stopPlay() when a page is left.

#include "canvas/CanvasGlobal.h"
#include "canvas/MediaDetail.h"

class CANVAS_EXPORT IMediaElement
{
public:
    virtual ~IMediaElement();
    virtual void setPlayerVisible(bool visible) = 0;
    virtual void stopPlay() = 0;
    virtual MediaDetail mediaDetail() const = 0;
};
