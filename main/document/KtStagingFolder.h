#pragma once
// A fresh hidden folder of our own beside a target path (or in a folder of the program's own), where
// a package is put together before it replaces the target: ".<name>.<purpose>-<random>". The name of the
// target itself is never used, so a file or folder of the teacher's there is never in the way,
// filled or deleted. Folders of the same name and purpose that an interrupted run left behind are
// removed when a new one is made. The folder is deleted with the object unless it was moved away.

#include "platform/Result.h"

#include <QString>

class KtStagingFolder
{
public:
    // purpose is a plain word ("staging", "unpack"); target the path the result will take. The
    // folder is made in `parent` when one is given (a folder of the program's own, swept at
    // start), else beside the target.
    KtStagingFolder(const QString& target, const QString& purpose, const QString& parent = QString());
    ~KtStagingFolder();
    KtStagingFolder(const KtStagingFolder&) = delete;
    KtStagingFolder& operator=(const KtStagingFolder&) = delete;

    // Makes the folder (and the target's folder when missing); fails with a sentence.
    Status create();
    QString path() const { return m_path; }
    // Renames the folder to the target, which must not exist; afterwards nothing is deleted.
    Status moveTo(const QString& target);

    // The prefix of every staging folder of target and purpose: ".<name>.<purpose>-".
    static QString prefix(const QString& target, const QString& purpose);
    // True for the name of a staging or unpacking folder that this class makes: what an
    // interrupted run left where the name is found.
    static bool isLeftOver(const QString& fileName);

private:
    void removeLeftOvers() const;

    const QString m_target;
    const QString m_purpose;
    const QString m_parent;
    QString m_path;
};
