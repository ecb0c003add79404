#pragma once

#include "core/IExtension.h"

#include <QHash>

// Values are kept pointer-wide, so that the main window registered by its address can be given
// back whole through getAddress; getValue answers the 32-bit value of the interface.
class Extension : public IExtension
{
public:
    void setValue(const QString& key, int value) override;
    int removeValue(const QString& key) override;
    int getValue(const QString& key) override;
    QStringList getKeys() override;

    void setAddress(const QString& key, const void* address);
    qintptr getAddress(const QString& key) const;

private:
    QHash<QString, qintptr> m_values;
};
