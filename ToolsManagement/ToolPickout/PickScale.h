#pragma once
// Sizes of the pick-a-student classes: the tool program scales its 1920 x 1080 design values by the
// tool programs' rule, the demo uses them as they are.

#include "ChoseSetting.h"
#include "ToolScale.h"

class PickScale
{
public:
    explicit PickScale(PickVariant variant) : m_scaled(variant == PickVariant::Tool) {}

    int width(int value) const { return m_scaled ? scaleByWidth(value) : value; }
    int height(int value) const { return m_scaled ? scaleByHeight(value) : value; }
    int single(int value) const { return m_scaled ? scaleBySingle(value) : value; }
    qreal single(qreal value) const { return m_scaled ? scaleBySingle(value) : value; }
    // The height factor of the primary screen when above 1, else 1.
    qreal heightFactor() const
    {
        const qreal f = ::heightFactor();
        return m_scaled && f > 1 ? f : 1;
    }

private:
    bool m_scaled;
};
