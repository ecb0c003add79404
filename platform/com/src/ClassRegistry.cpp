/*
 * Keeps class registrations as one INI file per class, named after the class id. registerClass
 * writes such a file and unregisterClass removes it. Both lookups read through readRegistration,
 * which turns an unusable file into no registration. Nothing is cached, so the folder is the only
 * state and a change is seen by the next lookup.
 */
#include "platform/com/ClassRegistry.h"

#include "ComLog.h"

#include "platform/Folders.h"
#include "platform/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

Q_LOGGING_CATEGORY(lcCom, "kt.platform.com", QtInfoMsg)

namespace Platform::Com {
namespace {

// The group and keys are the file format shared by registerClass and readRegistration. Renaming
// the group, CLSID or InprocServer32 would make the files already written count as incomplete.
constexpr char kGroup[] = "Class";
constexpr char kClassIdKey[] = "CLSID";
constexpr char kProgIdKey[] = "ProgID";
constexpr char kServerKey[] = "InprocServer32";
constexpr char kThreadingModelKey[] = "ThreadingModel";

// The name comes from the id alone, so registering a class again lands on the same file and
// replaces it.
QString registrationFile(const QUuid& classId)
{
    return classRegistryFolder() + QLatin1Char('/') + classId.toString(QUuid::WithBraces) + QStringLiteral(".ini");
}

std::optional<ClassRegistration> readRegistration(const QString& file)
{
    // A missing file is the ordinary case of a class that is not registered, so it is passed over
    // without a warning.
    if (!QFileInfo::exists(file))
        return std::nullopt;
    const auto settings = openSettingsFile(file, nullptr, QStringLiteral("The class registration is ignored."));
    if (isRefusedSettings(*settings))
        return std::nullopt;
    if (settings->status() != QSettings::NoError) {
        qCWarning(lcCom).noquote() << "Could not read the class registration" << file << "- it is ignored.";
        return std::nullopt;
    }
    settings->beginGroup(QLatin1String(kGroup));
    ClassRegistration registration;
    // Text that is not a valid id becomes a null id, which the check below refuses together with
    // an empty module path. A missing ProgID or threading model is accepted.
    registration.classId = QUuid::fromString(settings->value(QLatin1String(kClassIdKey)).toString());
    registration.progId = settings->value(QLatin1String(kProgIdKey)).toString();
    registration.modulePath = settings->value(QLatin1String(kServerKey)).toString();
    registration.threadingModel = settings->value(QLatin1String(kThreadingModelKey)).toString();
    if (registration.classId.isNull() || registration.modulePath.isEmpty()) {
        qCWarning(lcCom).noquote() << "The class registration" << file << "names no class or no module - it is ignored.";
        return std::nullopt;
    }
    return registration;
}

} // namespace

QString classRegistryFolder()
{
    return genericDataLocation() + QStringLiteral("/ClassRegistry");
}

Status registerClass(const ClassRegistration& registration)
{
    // A relative path would mean a different file in each program's working folder. An empty path
    // is not absolute either, so it is refused here too.
    if (registration.classId.isNull() || !QFileInfo(registration.modulePath).isAbsolute())
        return Status::fail(QStringLiteral("Could not register the class '%1': it needs a class id and the absolute path of its module. Nothing was registered.")
                                .arg(registration.progId));
    if (!QDir().mkpath(classRegistryFolder()))
        return Status::fail(QStringLiteral("Could not register the class '%1': the folder '%2' cannot be created. Nothing was registered.")
                                .arg(registration.progId, classRegistryFolder()));
    const QString file = registrationFile(registration.classId);
    // The registration replaces the old file whole: a damaged one is not read first, only removed.
    if (const Status old = checkSettingsFile(file); !old) {
        qCWarning(lcCom).noquote() << "The old class registration" << file << "is replaced unread:" << old.error();
        QFile::remove(file);
    }
    // QSettings writes beside the old file and replaces it when complete.
    QSettings settings(file, QSettings::IniFormat);
    // Drops whatever the old file held, so no key of an earlier registration survives beside the
    // new ones.
    settings.clear();
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QLatin1String(kClassIdKey), registration.classId.toString(QUuid::WithBraces));
    settings.setValue(QLatin1String(kProgIdKey), registration.progId);
    settings.setValue(QLatin1String(kServerKey), registration.modulePath);
    settings.setValue(QLatin1String(kThreadingModelKey), registration.threadingModel);
    settings.endGroup();
    // Writes now rather than in the destructor, so that the status below can still report a failed
    // write to the caller.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return Status::fail(QStringLiteral("Could not register the class '%1': '%2' cannot be written. Nothing was registered.")
                                .arg(registration.progId, settings.fileName()));
    qCDebug(lcCom).noquote() << "Registered" << registration.progId << registration.classId.toString() << "served by" << registration.modulePath;
    return Status::ok();
}

Status unregisterClass(const QUuid& classId)
{
    QFile file(registrationFile(classId));
    // Only a file that exists and cannot be removed is an error, so unregistering twice succeeds
    // both times.
    if (file.exists() && !file.remove())
        return Status::fail(QStringLiteral("Could not unregister the class %1: '%2' cannot be removed (%3). It stays registered.")
                                .arg(classId.toString(), file.fileName(), file.errorString()));
    return Status::ok();
}

std::optional<ClassRegistration> registeredClass(const QUuid& classId)
{
    // The file name is only the way to find the registration; the id inside it decides.
    std::optional<ClassRegistration> registration = readRegistration(registrationFile(classId));
    // A file copied under another class's name does not serve that class.
    if (registration && registration->classId != classId)
        return std::nullopt;
    return registration;
}

QUuid classIdFromProgId(const QString& progId)
{
    const QDir folder(classRegistryFolder());
    // Reads the files in name order until one matches exactly. If two classes carry the same
    // ProgID, the one whose file name sorts first is found. A missing folder gives an empty list
    // and so a null id.
    for (const QString& name : folder.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name)) {
        const std::optional<ClassRegistration> registration = readRegistration(folder.filePath(name));
        if (registration && registration->progId == progId)
            return registration->classId;
    }
    return QUuid();
}

} // namespace Platform::Com
