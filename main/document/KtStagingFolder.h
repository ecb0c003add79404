#pragma once
// A fresh hidden folder of our own beside a target path, where a package is put together before it
// replaces the target: ".<name>.<purpose>-<random>" in the target's folder. The name of the
// target itself is never used, so a file or folder of the teacher's there is never in the way,
// filled or deleted. Folders of the same name and purpose that an interrupted run left behind are
// removed when a new one is made. The folder is deleted with the object unless it was moved away.

#include "platform/Result.h"

#include <QString>

class KtStagingFolder
{
public:
    // purpose is a plain word ("staging", "unpack"); target the path the result will take.
    KtStagingFolder(const QString& target, const QString& purpose);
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

private:
    void removeLeftOvers() const;

    const QString m_target;
    const QString m_purpose;
    QString m_path;
};
