#pragma once
// An extension interface that no class implements and nothing loads.

#include "core/IObject.h"

class IPlugin : public IObject
{
    Q_OBJECT

public:
    using IObject::IObject;
    virtual QString pluginName() const = 0;
};
