#pragma once
// The user's registry of in-process component classes: which module file serves a class id, under
// which ProgID and threading model. Registering is an install step (a server's DllRegisterServer);
// creating an object of a class works only while its class is registered. Each class is one small
// file "<class id>.ini" in the folder "ClassRegistry" of the user's generic data location, written
// whole or not at all.

#include "platform/com/ComTypes.h"
#include "platform/Result.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace Platform::Com {

struct ClassRegistration
{
    QUuid classId;
    QString progId;
    QString modulePath;       // absolute path of the module that serves the class
    QString threadingModel;   // kThreadingModelApartment for the suite's classes
};

// The folder that holds the registrations.
QString classRegistryFolder();

// Writes (or replaces) the registration of the class.
Status registerClass(const ClassRegistration& registration);
// Removes the registration of the class; removing a class that is not registered succeeds.
Status unregisterClass(const QUuid& classId);

// The registration of the class; none when it is not registered or its file cannot be read.
std::optional<ClassRegistration> registeredClass(const QUuid& classId);
// The class registered under the ProgID; a null id when there is none.
QUuid classIdFromProgId(const QString& progId);

} // namespace Platform::Com
