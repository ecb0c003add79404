#pragma once
// A name-to-value registry owned by the application object.

#include <QString>
#include <QStringList>

class IExtension
{
public:
    virtual ~IExtension() = default;
    virtual void setValue(const QString& key, int value) = 0;
    // Returns the number of entries removed, 0 or 1.
    virtual int removeValue(const QString& key) = 0;
    // 0 when the key is absent.
    virtual int getValue(const QString& key) = 0;
    virtual QStringList getKeys() = 0;
};
