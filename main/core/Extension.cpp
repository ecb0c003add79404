/*
 * Keeps numbers and addresses in one hash, so a name holds whichever of the two was stored last.
 */
#include "core/Extension.h"

void Extension::setValue(const QString& key, int value)
{
    m_values.insert(key, value);
}

int Extension::removeValue(const QString& key)
{
    return m_values.remove(key);
}

int Extension::getValue(const QString& key)
{
    return static_cast<int>(m_values.value(key, 0));
}

QStringList Extension::getKeys()
{
    // The order is the hash's own, not that of insertion.
    return m_values.keys();
}

void Extension::setAddress(const QString& key, const void* address)
{
    m_values.insert(key, reinterpret_cast<qintptr>(address));
}

qintptr Extension::getAddress(const QString& key) const
{
    return m_values.value(key, 0);
}
