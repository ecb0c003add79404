#pragma once
// Second base of every service: the second-stage set-up, run once the main window exists.
// A service is never deleted through this interface, so its destructor is protected.

#include <QtPlugin>

class IService
{
public:
    virtual void initialize() = 0;

protected:
    ~IService() = default;
};

Q_DECLARE_INTERFACE(IService, "IService")
