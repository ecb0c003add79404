/*
 * Manages shortcuts as symbolic links in a folder and opens the files they lead to. The listing,
 * creation and removal work on the links themselves and also handle links whose target is gone.
 * openShortcutTarget() takes the target's path, not the link's, and passes it to the process-wide
 * program starter. Failures come back as a message that names the path concerned.
 */
#include "platform/ShellLinks.h"

#include "platform/ProcessWide.h"
#include "platform/ProgramStarter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcShellLinks, "kt.platform.shelllinks", QtInfoMsg)

namespace Platform {
namespace {

class LinuxShellLinks : public IShellLinks
{
public:
    Result<QList<ShellLink>> list(const QString& folder) override
    {
        using Listed = Result<QList<ShellLink>>;
        QDir dir(folder);
        // A missing folder is made together with its parents, so the first listing is empty
        // instead of an error.
        if (!dir.exists() && !QDir().mkpath(folder))
            return Listed::fail(QStringLiteral("Could not make the shortcut folder '%1'.").arg(folder));
        // QDir::System lists the links whose target has gone; they are shortcuts all the same.
        const QFileInfoList entries =
            dir.entryInfoList(QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase);
        QList<ShellLink> links;
        // Ordinary files in the folder are listed too; target() gives them an empty target.
        for (const QFileInfo& entry : entries)
            links.append({entry.absoluteFilePath(), target(entry.absoluteFilePath())});
        return Listed::ok(links);
    }

    bool exists(const QString& linkPath) const override
    {
        const QFileInfo info(linkPath);
        // QFileInfo::exists() follows the link and is false when the target has gone; isSymLink()
        // looks at the link itself.
        return info.exists() || info.isSymLink();
    }

    Status create(const QString& target, const QString& linkPath) override
    {
        if (exists(linkPath))
            return Status::fail(QStringLiteral("'%1' exists already.").arg(linkPath));
        if (!QFile::link(target, linkPath))
            return Status::fail(QStringLiteral("Could not make the shortcut '%1' to '%2'.").arg(linkPath, target));
        return Status::ok();
    }

    Status remove(const QString& linkPath) override
    {
        // QFile::remove unlinks the link itself: its target stays.
        if (!exists(linkPath))
            return Status::ok();
        // The second look makes sure the name is really gone before success is reported. Removing
        // a link that is already missing also succeeds.
        if (!QFile::remove(linkPath) || exists(linkPath))
            return Status::fail(QStringLiteral("Could not delete the shortcut '%1'.").arg(linkPath));
        return Status::ok();
    }

    QString target(const QString& linkPath) const override
    {
        const QFileInfo info(linkPath);
        return info.isSymLink() ? info.symLinkTarget() : QString();
    }
};

using Links = ProcessWide<IShellLinks, LinuxShellLinks>;

} // namespace

IShellLinks& shellLinks()
{
    return Links::get();
}

void setShellLinks(IShellLinks* links)
{
    Links::replace(links);
}

Status openShortcutTarget(const QString& target)
{
    const QFileInfo info(target);
    if (target.isEmpty() || !info.exists())
        return Status::fail(QStringLiteral("Could not open '%1': the file is not there.").arg(target));
    // This comes before the executable test because a desktop entry may carry the executable bit
    // without being a program. Only the part after the last dot counts, in lower case:
    // "org.app.desktop" matches, "app.DESKTOP" does not.
    if (info.suffix() == QLatin1String("desktop")) {
        const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
        if (gio.isEmpty())
            return Status::fail(QStringLiteral("Could not start '%1': the desktop's launcher 'gio' is not installed.")
                                    .arg(target));
        return programStarter().start(gio, {QStringLiteral("launch"), info.absoluteFilePath()});
    }
    // isFile() is needed because folders carry the executable bit as well; they belong to open()
    // below.
    if (info.isFile() && info.isExecutable())
        return programStarter().start(info.absoluteFilePath());
    return programStarter().open(info.absoluteFilePath());
}

} // namespace Platform
