#pragma once
// Sizes of the pick-a-student classes: the tool program and the board program scale the 1920 x 1080
// design values by their own screen rule (their classroom services), the demo uses them as they are.

#include "ChoseSetting.h"
#include "ClassroomServices.h"

#include <QFont>

class PickScale
{
public:
    explicit PickScale(PickVariant variant)
        : m_rule(variant == PickVariant::Demo ? Vorin::Common::ScreenRule::unscaled()
                                              : Vorin::Common::classroomServices().rule)
    {
    }

    int width(int value) const { return m_rule.width(value); }
    int height(int value) const { return m_rule.height(value); }
    int single(int value) const { return m_rule.single(value); }
    qreal single(qreal value) const { return m_rule.singleF(value); }
    // The height factor (1 when not above 1).
    qreal heightFactor() const { return qMax(qreal(m_rule.factors().height), qreal(1)); }
    // A point size by the rule's font correction and single factor.
    qreal points(qreal value) const { return m_rule.font(QString(), value, QFont::Normal).pointSizeF(); }
    QFont font(const QString& family, int pointSize, int weight) const { return m_rule.font(family, pointSize, weight); }

private:
    Vorin::Common::ScreenRule m_rule;
};
