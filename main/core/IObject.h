#pragma once
// The common root of the board program's interfaces. No class overrides objectType.

#include <QObject>

class IObject : public QObject
{
public:
    using QObject::QObject;
    virtual int objectType() { return 0; }
};
