/*
 * Listing, creating and removing work on one in-memory map, so a shortcut made by create() shows
 * up in list(), exists() and target() until remove() takes it out. These three calls are logged
 * before their outcome is decided, so failed ones are logged too; exists() and target() leave no
 * trace.
 */
#pragma once
// Shortcuts kept in memory, by path, instead of on the disk; installs itself for its lifetime.
// A test makes creating or deleting fail with failCreate / failRemove.

#include "platform/ShellLinks.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

#include <algorithm>

namespace Platform {

class FakeShellLinks : public IShellLinks
{
public:
    FakeShellLinks() { setShellLinks(this); }
    ~FakeShellLinks() override { setShellLinks(nullptr); }

    Result<QList<ShellLink>> list(const QString& folder) override
    {
        calls.append(QStringLiteral("list ") + folder);
        QList<ShellLink> found;
        // Only the direct parent counts: for folder /a, /a/x is found and /a/b/y is not.
        for (auto it = links.cbegin(); it != links.cend(); ++it)
            if (QFileInfo(it.key()).absolutePath() == QDir(folder).absolutePath())
                found.append({it.key(), it.value()});
        // The map runs in case-sensitive path order; by file name without case, b comes before C.
        std::sort(found.begin(), found.end(), [](const ShellLink& a, const ShellLink& b) {
            return QFileInfo(a.path).fileName().compare(QFileInfo(b.path).fileName(), Qt::CaseInsensitive) < 0;
        });
        return Result<QList<ShellLink>>::ok(found);
    }
    bool exists(const QString& linkPath) const override { return links.contains(linkPath); }
    Status create(const QString& target, const QString& linkPath) override
    {
        calls.append(QStringLiteral("create ") + linkPath);
        if (!failCreate.isEmpty())
            return Status::fail(failCreate);
        // A taken path keeps its old target.
        if (links.contains(linkPath))
            return Status::fail(QStringLiteral("'%1' exists already.").arg(linkPath));
        links.insert(linkPath, target);
        return Status::ok();
    }
    Status remove(const QString& linkPath) override
    {
        calls.append(QStringLiteral("remove ") + linkPath);
        if (!failRemove.isEmpty())
            return Status::fail(failRemove);
        // Removing an unknown path succeeds as well.
        links.remove(linkPath);
        return Status::ok();
    }
    QString target(const QString& linkPath) const override { return links.value(linkPath); }

    // Shortcut path to target.
    QMap<QString, QString> links;
    QStringList calls;
    // While not empty, create() fails with this text and leaves the map unchanged.
    QString failCreate;
    QString failRemove;
};

} // namespace Platform
