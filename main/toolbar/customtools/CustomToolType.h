#pragma once
// What the custom toolbar editor reports with a confirmed set: a new custom toolbar or a changed
// one. Signals carry it by this bare name.

#include <QMetaType>

enum CustomToolType {
    CustomToolNew = 0,
    CustomToolChanged = 1,
};
Q_DECLARE_METATYPE(CustomToolType)
