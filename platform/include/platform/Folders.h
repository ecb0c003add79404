#pragma once
// Where programs, installed files, settings, cache and data live. Every start of a program of the
// suite and every INI file goes through these functions, so that tests can point all of them at a
// temporary folder.
//
// Installed, the suite keeps its programs and private libraries in <prefix>/lib/sprel-pro/ and its
// read-only files (Lang/, Data/, Language.ini, the manual) in <prefix>/share/sprel-pro/; in a build
// folder both lie in bin/. A user's own files follow the desktop's folders: settings in
// $XDG_CONFIG_HOME, cache and temporary work in $XDG_CACHE_HOME, data in $XDG_DATA_HOME, the log in
// $XDG_STATE_HOME and sockets in $XDG_RUNTIME_DIR.

#include "platform/Result.h"

#include <QString>

#include <memory>

namespace Platform {

// The folder of the running executable: the suite's programs and private libraries lie there.
QString programFolder();
// The file name of program `program` ("Sprel Pro Server", "ToolRuler" ...) in the program folder.
// Executables carry no suffix on Linux.
QString programFile(const QString& program);
// The suite's read-only installed files: <prefix>/share/sprel-pro when the program runs installed
// (the folder exists beside the program folder's prefix), else the program folder itself.
QString installedDataFolder();
// How installedDataFolder() is found from a program folder `programs`: `relativeData` joined to it
// when `marker` exists there, else the program folder. Exposed for the tests.
QString installedDataFolderOf(const QString& programs, const QString& relativeData, const QString& marker);

// The running program's per-user folders, named after its application name.
QString dataLocation();    // $XDG_DATA_HOME/<name>: the teacher's resources, links, custom pictures
QString configLocation();  // $XDG_CONFIG_HOME/<name>: Advance.ini, ToolConfig.ini
QString cacheLocation();   // $XDG_CACHE_HOME/<name>: Cache/ (working folders, temporary files)
// The folder of the suite's program named `applicationName` of the same kind as `ownLocation`:
// `ownLocation` with its last segment, and only that one, replaced by the name. A tool program
// finds the board's folders so.
QString siblingDataLocation(const QString& ownLocation, const QString& applicationName);
// The per-user generic folders; the device server's "Sprel Pro" folders lie below them.
QString genericDataLocation();
QString genericConfigLocation();
QString genericStateLocation();   // $XDG_STATE_HOME (~/.local/state): logs

// Makes folder, and the folders above it that are missing, readable and writable by this user
// alone (mode 0700), as programs that keep a user's documents keep their folders; a folder of this
// user's that is already there is made so too. Fails, saying why, when folder cannot be made.
Status makePrivateFolder(const QString& folder);

// Sets a folder for the rest of the run (tests); an empty path restores the system's. While a data
// folder is set, the configuration and cache folders are that folder too (setDataLocation drops
// their own settings), and while a generic folder is set, so are the generic configuration and
// state folders: the files keep the places they have in one folder.
void setProgramFolder(const QString& folder);
void setDataLocation(const QString& folder);
void setGenericDataLocation(const QString& folder);
// Points the data, configuration and cache folders at those the desktop gives the program named
// `applicationName`: a test that plays the board program beside real tool programs.
void setFoldersOfApplication(const QString& applicationName);

// Points the folders at sub-folders of `root` for its lifetime and restores them afterwards.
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
    struct Saved;
    std::unique_ptr<Saved> m_saved;
};

} // namespace Platform
