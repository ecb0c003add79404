#pragma once
// The Linux file manager reveal: the freedesktop file manager interface on the session bus
// ("org.freedesktop.FileManager1", "ShowItems" with the files' URIs), which the common file
// managers serve; when none answers, the folder opened with the desktop's program for folders
// through the process's program starter.

#include "platform/FileManagerReveal.h"

#include <QDBusConnection>

namespace Platform {

class LinuxFileManagerReveal : public IFileManagerReveal
{
public:
    // `bus`: where the file manager is looked for.
    explicit LinuxFileManagerReveal(const QDBusConnection& bus = QDBusConnection::sessionBus());

    Status showItems(const QString& folder, const QStringList& files) override;

private:
    QString m_busName;  // looked up at each call, so that no connection outlives the bus manager
};

} // namespace Platform
