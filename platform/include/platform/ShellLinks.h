#pragma once
// Shortcuts to programs and documents, kept as files in a folder of their own: on this system a
// shortcut "<file>.lnk" is a symbolic link to its target. A shortcut whose target has gone is still
// a shortcut (it is listed, it exists, it can be deleted); deleting one removes the link only,
// never its target. Every use goes through the process-wide layer, which tests replace with
// FakeShellLinks.

#include "platform/Result.h"

#include <QList>
#include <QString>

namespace Platform {

struct ShellLink
{
    QString path;    // the shortcut file
    QString target;  // what it points to, absolute; "" when the file is no link
};

class IShellLinks
{
public:
    virtual ~IShellLinks() = default;

    // The shortcuts of the folder, sorted by file name ignoring case; the folder is made when it
    // is missing. Fails when it can be neither read nor made.
    virtual Result<QList<ShellLink>> list(const QString& folder) = 0;
    // True when a shortcut (or any file) of that name is there, a dangling link included.
    virtual bool exists(const QString& linkPath) const = 0;
    // Makes the shortcut linkPath to target; fails when a file of that name is there already or
    // the link cannot be written.
    virtual Status create(const QString& target, const QString& linkPath) = 0;
    // Deletes the shortcut itself; fails when it stays.
    virtual Status remove(const QString& linkPath) = 0;
    // The shortcut's target, absolute; "" when the file is no link.
    virtual QString target(const QString& linkPath) const = 0;
};

// The layer of this process: the Linux one unless a test has set another.
IShellLinks& shellLinks();
// Replaces the layer (not owned); null restores the Linux one.
void setShellLinks(IShellLinks* links);

// Opens what a shortcut points to, through the program starter: an executable file runs, a
// ".desktop" entry is launched by the desktop's "gio launch", anything else opens with the
// desktop's default handler. Fails with a sentence when the target is gone or nothing ran.
Status openShortcutTarget(const QString& target);

} // namespace Platform
