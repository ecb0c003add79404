#pragma once
// For tests: a shell script that stands in for a program of the suite or of the desktop.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace Platform {

// Writes `body` after a "#!/bin/sh" line to `file` and makes it executable; false when it cannot.
inline bool writeStandInProgram(const QString& file, const QByteArray& body)
{
    QFile script(file);
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write("#!/bin/sh\n" + body);
    script.close();
    return script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace Platform
