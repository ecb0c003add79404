#pragma once
// First base of every service: holds the application pointer, which is null until setApplication.

#include <QObject>

class IApplication;

class IManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool setApplication(IApplication* application)
    {
        m_application = application;
        return true;
    }
    virtual IApplication* getApplication() { return m_application; }

private:
    IApplication* m_application = nullptr;
};
