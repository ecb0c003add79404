#pragma once
// Where programs, settings and data live. Every start of a program of the suite and every INI file
// goes through these functions, so that tests can point all of them at a temporary folder.

#include "platform/Result.h"

#include <QString>

namespace Platform {

// The folder of the running executable; the suite's programs, Lang/, Data/ and Language.ini lie there.
QString programFolder();
// The file name of program `program` ("Sprel Pro Server", "ToolRuler" ...) in the program folder.
// Executables carry no suffix on Linux.
QString programFile(const QString& program);

// The board program's per-user data location (Advance.ini, ToolConfig.ini, Cache/).
QString dataLocation();
// The data location of the suite's program named `applicationName`: `ownDataLocation` with its last
// segment, and only that one, replaced by the name. A tool program finds the board's folder so.
QString siblingDataLocation(const QString& ownDataLocation, const QString& applicationName);
// The per-user generic data location; the device server's "Sprel Pro" folder lies below it.
QString genericDataLocation();

// Makes folder, and the folders above it that are missing, readable and writable by this user
// alone (mode 0700), as programs that keep a user's documents keep their folders; a folder of this
// user's that is already there is made so too. Fails, saying why, when folder cannot be made.
Status makePrivateFolder(const QString& folder);

// Sets a folder for the rest of the run (tests); an empty path restores the system's.
void setProgramFolder(const QString& folder);
void setDataLocation(const QString& folder);
void setGenericDataLocation(const QString& folder);

// Points all three folders at sub-folders of `root` for its lifetime and restores them afterwards.
class FoldersOverride
{
public:
    explicit FoldersOverride(const QString& root);
    ~FoldersOverride();
    FoldersOverride(const FoldersOverride&) = delete;
    FoldersOverride& operator=(const FoldersOverride&) = delete;

    QString root() const { return m_root; }

private:
    QString m_root;
    QString m_oldProgram;
    QString m_oldData;
    QString m_oldGeneric;
};

} // namespace Platform
